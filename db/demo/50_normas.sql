-- The tributes and norms of the demo, and what the approved ones published.

INSERT INTO tributo (sec_ejec, tributo, nombre)
VALUES (100001, 2, 'DERECHO DE TRÁMITE'), (100001, 3, 'IMPUESTO DE ALCABALA');

-- The property tax reaches back to the years of the opening balances.
INSERT INTO tributo_periodo (sec_ejec, tributo, ano_aplicacion)
SELECT 100001, 1, generate_series(2018, 2026)
 UNION ALL VALUES (100001, 2, 2026), (100001, 3, 2026)
    ON CONFLICT DO NOTHING;

-- Each norm has one line, of the property tax. Motives: 1 calendar, 2 prorogation, 3 amnesty,
-- 4 discount, 5 interest rate.
CREATE TEMP VIEW norma (id, motivo, estado, registro, ano, afectada, tim, desde, hasta,
                        capital, interes, ajuste, titulo) AS VALUES
    (1, 1, 'A', date '2025-01-02', 2025, 0, 0, NULL::date, NULL::date, 0, 0, 0,
     'CALENDARIO DE PAGOS DEL IMPUESTO PREDIAL 2025'),
    (2, 5, 'A', '2025-01-03', 2025, 0, 0.9, '2025-01-01', '2025-12-31', 0, 0, 0,
     'TASA DE INTERÉS MORATORIO 2025'),
    (3, 1, 'A', '2026-01-02', 2026, 0, 0, NULL, NULL, 0, 0, 0,
     'CALENDARIO DE PAGOS DEL IMPUESTO PREDIAL 2026'),
    (4, 5, 'A', '2026-01-02', 2026, 0, 0.9, '2026-01-01', '2026-12-31', 0, 0, 0,
     'TASA DE INTERÉS MORATORIO 2026'),
    (5, 4, 'A', '2026-01-09', 2026, 3, 0, '2026-01-15', '2026-02-27', 5, 0, 0,
     'DESCUENTO POR PRONTO PAGO'),
    (6, 2, 'A', '2026-02-20', 2026, 3, 0, '2026-02-28', '2026-03-31', 0, 0, 0,
     'PRÓRROGA DE LA PRIMERA CUOTA DE 2026'),
    (7, 5, 'R', '2026-04-10', 2026, 0, 1.5, '2026-05-01', '2026-12-31', 0, 0, 0,
     'ALZA DE LA TASA DE INTERÉS MORATORIO'),
    (8, 3, 'A', '2026-05-22', 2025, 1, 0, '2026-06-01', '2026-12-31', 0, 100, 100,
     'AMNISTÍA PARA EL ASENTAMIENTO NUEVO AMANECER'),
    (9, 4, 'P', '2026-06-08', 2026, 3, 0, '2026-07-01', '2026-07-31', 0, 50, 0,
     'DESCUENTO POR FIESTAS PATRIAS');

INSERT INTO ordenanza (sec_ejec, ordenanza, sec_ordenanza, tipo_ordenanza, estado, estado_envio, fecha_registro)
SELECT 100001, id, row_number() OVER (PARTITION BY extract(year FROM registro) ORDER BY id),
       motivo, estado, estado, registro
  FROM norma;

UPDATE ordenanza o
   SET fecha_publicacion = registro + 5, nota = titulo,
       cod_doc = CASE n.estado WHEN 'A' THEN '118' ELSE '120' END,
       num_doc = concat(to_char(sec_ordenanza, 'FM000'), '-', extract(year FROM registro), '-MDVS')
  FROM norma n
 WHERE o.ordenanza = n.id AND n.estado <> 'P';

INSERT INTO ordenanza_tributo (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza2, tipo_registro,
                               ind_inclusion, tim, fecha_inicio_tim, fecha_fin_tim)
SELECT 100001, id, 1, ano, afectada,
       CASE WHEN motivo IN (3, 4) THEN 2 ELSE 0 END, CASE motivo WHEN 3 THEN 2 WHEN 4 THEN 1 ELSE 0 END,
       tim, CASE motivo WHEN 5 THEN desde END, CASE motivo WHEN 5 THEN hasta END
  FROM norma;

INSERT INTO ordenanza_tramo (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, descripcion,
                             numero_cuotas)
SELECT 100001, id, 1, ano, 1, titulo, 4 FROM norma WHERE motivo <> 5;

INSERT INTO tributo_periodo_cuota (sec_ejec, tributo, ano_aplicacion, cuota, fecha_vencimiento) VALUES
    (100001, 1, 2025, 1, '2025-02-28'), (100001, 1, 2025, 2, '2025-05-30'),
    (100001, 1, 2025, 3, '2025-08-29'), (100001, 1, 2025, 4, '2025-11-28'),
    (100001, 1, 2026, 1, '2026-02-27'), (100001, 1, 2026, 2, '2026-05-29'),
    (100001, 1, 2026, 3, '2026-08-31'), (100001, 1, 2026, 4, '2026-11-30');

INSERT INTO ordenanza_cuota (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, ordenanza_cuota,
                             cuota, fecha_inicio, fecha_fin, fecha_vencimiento,
                             porcentaje_capital, porcentaje_interes, porcentaje_ajuste)
SELECT sec_ejec, id, tributo, ano, 1, cuota, cuota, desde, hasta,
       CASE WHEN motivo = 2 AND cuota = 1 THEN hasta ELSE fecha_vencimiento END, capital, interes, ajuste
  FROM norma JOIN tributo_periodo_cuota ON ano_aplicacion = ano
 WHERE motivo <> 5;

INSERT INTO ordenanza_cuadra_lado (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, cuadra_lado_id)
SELECT sec_ejec, 8, 1, 2025, 1, cuadra_lado_id FROM cuadra_lado WHERE habilitacion = 3;

DROP VIEW norma;

-- The prorogation.
UPDATE tributo_periodo_cuota p
   SET fecha_vencimiento_prorroga = q.fecha_vencimiento
  FROM ordenanza_cuota q
 WHERE q.ordenanza = 6 AND (p.ano_aplicacion, p.cuota) = (q.ano_aplicacion, q.cuota);

-- The discount.
INSERT INTO descuento_tramo (sec_ejec, tributo, ano_aplicacion, tramo, descripcion)
SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, descripcion FROM ordenanza_tramo WHERE ordenanza = 5;

INSERT INTO descuento_cuota (sec_ejec, tributo, ano_aplicacion, tramo, cuota, vigencia_inicio, vigencia_fin,
                             importe, ipm, tim, ordenanza)
SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, cuota, fecha_inicio, fecha_fin,
       porcentaje_capital, porcentaje_interes, porcentaje_ajuste, ordenanza
  FROM ordenanza_cuota WHERE ordenanza = 5;

-- The amnesty.
INSERT INTO amnistia_tramo (sec_ejec, tributo, ano_aplicacion, tramo, descripcion)
SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, descripcion FROM ordenanza_tramo WHERE ordenanza = 8;

INSERT INTO amnistia_cuadra_lado (sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id)
SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, cuadra_lado_id
  FROM ordenanza_cuadra_lado WHERE ordenanza = 8;

INSERT INTO amnistia_cuota (sec_ejec, tributo, ano_aplicacion, tramo, cuota, vigencia_inicio, vigencia_fin,
                            importe, ipm, tim, ordenanza)
SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, cuota, fecha_inicio, fecha_fin,
       porcentaje_capital, porcentaje_interes, porcentaje_ajuste, ordenanza
  FROM ordenanza_cuota WHERE ordenanza = 8;

-- The interest rates, beside a SAMPLE price index that is known up to May 2026.
INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, dias, tim, ipm)
SELECT sec_ejec, tributo, ano_aplicacion, mes,
       extract(day FROM make_date(ano, mes, 1) + interval '1 month - 1 day'), tim, coalesce(ipm[mes], 0)
  FROM (VALUES (2, 2025, '{0.12, 0.21, 0.35, 0.18, -0.07, 0.09, 0.24, 0.16, -0.11, 0.05, 0.14, 0.27}'::numeric[]),
               (4, 2026, '{0.15, 0.22, 0.41, 0.19, 0.08}')) AS indice (ordenanza, ano, ipm)
  JOIN ordenanza_tributo USING (ordenanza), generate_series(1, 12) AS mes;
