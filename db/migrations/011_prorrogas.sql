-- The few due dates that were prorogued, so that an instalment finds whether its own was without reading
-- the period's row.
CREATE INDEX tributo_periodo_cuota_prorrogada ON tributo_periodo_cuota (sec_ejec, tributo, ano_aplicacion, cuota)
 WHERE fecha_vencimiento_prorroga IS NOT NULL;
