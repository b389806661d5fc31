INSERT INTO cta_cte_renta (cta_cte_renta_id, sec_ejec, cta_cte_renta, tributo, ano_aplicacion, fecha_generacion,
                           base_imponible, insoluto)
SELECT id, 100001, id, 1, ano, fecha, base, impuesto FROM ciudad_cuenta;

INSERT INTO cta_cte_renta_persona (cta_cte_renta_id, propietario_id, sec_ejec)
SELECT id, titular, 100001 FROM ciudad_cuenta;

INSERT INTO cta_cte_renta_dj (cta_cte_renta_id, predio_expediente_id, sec_ejec, autoavaluo)
SELECT c.id, p.id, 100001, autoavaluo
  FROM ciudad_cuenta c JOIN ciudad_predio p USING (titular) JOIN predio_resumen ON predio_expediente_id = p.id
 WHERE ano = 2026;

INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, numero_recibo_emision, importe_cuota, fecha_vencimiento)
SELECT id, cuota, id * 4 + cuota,
       CASE cuota WHEN 4 THEN impuesto - 3 * trunc(impuesto / 4, 2) ELSE trunc(impuesto / 4, 2) END, fecha_vencimiento
  FROM ciudad_cuenta JOIN tributo_periodo_cuota ON ano_aplicacion = ano AND tributo = 1
 ORDER BY id, cuota;

-- A paid account was paid whole and in time, with one receipt that bears its id.
INSERT INTO cta_cte_renta_pago (cta_cte_renta_pago_id, sec_ejec, cta_cte_renta_id, cuota, importe_cuota, fecha_pago,
                                numero_recibo)
SELECT id * 4 + cuota, 100001, id, cuota,
       CASE cuota WHEN 4 THEN impuesto - 3 * trunc(impuesto / 4, 2) ELSE trunc(impuesto / 4, 2) END, fecha,
       lpad(id::text, 10, '0')
  FROM ciudad_cuenta, generate_series(1, 4) AS cuota
 WHERE pagada
 ORDER BY id, cuota;

INSERT INTO recibo (sec_ejec, recibo_id, numero_recibo, propietario_id, importe, fecha_emision)
SELECT 100001, id, lpad(id::text, 10, '0'), titular, impuesto, fecha FROM ciudad_cuenta WHERE pagada;

INSERT INTO recibo_detalle (sec_ejec, recibo_id, tributo, ano_aplicacion, cantidad, importe)
SELECT 100001, id, 1, ano, 1, impuesto FROM ciudad_cuenta WHERE pagada;

INSERT INTO recibo_forma_pago (sec_ejec, recibo_id, tipo_forma_pago, importe)
SELECT 100001, id, '01', impuesto FROM ciudad_cuenta WHERE pagada;

SELECT setval('cta_cte_renta_seq', max(id)), setval('caja_seq', max(id)),
       setval('cta_cte_renta_pago_seq', max(id) * 4 + 4), setval('recibo_emision_seq', max(id) * 4 + 4)
  FROM ciudad_cuenta;
