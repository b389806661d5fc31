-- Assessed declarations whose value is not land + lines + other installations + common parts.
-- Only status A counts: a declaration changed since keeps its stale figures until assessed again.
SELECT sec_ejec, predio_expediente_id, ano_aplicacion, r.autoavaluo, r.valor_terreno,
       r.valor_total_construccion, lineas, r.valor_otras_instalaciones, r.valor_total_comun
  FROM predio_resumen r
  JOIN predio_expediente e USING (predio_expediente_id, sec_ejec)
  LEFT JOIN (SELECT predio_expediente_id, sec_ejec, ano_aplicacion, sum(valor_area_construida) AS lineas
               FROM caracteristica_valorizada
              GROUP BY predio_expediente_id, sec_ejec, ano_aplicacion) AS v
       USING (predio_expediente_id, sec_ejec, ano_aplicacion)
 WHERE r.estado_proceso = 'A'
   AND (r.valor_terreno <> round(r.arancel * e.area_terreno, 2)
        OR r.valor_total_construccion <> coalesce(lineas, 0)
        OR r.autoavaluo <> round(r.valor_terreno + r.valor_total_construccion
                                 + r.valor_otras_instalaciones + r.valor_total_comun, 2))
 ORDER BY sec_ejec, predio_expediente_id, ano_aplicacion
