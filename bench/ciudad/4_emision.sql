-- The earlier years have no declarations here, and are billed on the base of 2026.
CREATE TABLE ciudad_cuenta AS
WITH patrimonio AS (SELECT titular, sum(autoavaluo) AS base
                      FROM ciudad_predio JOIN predio_resumen ON predio_expediente_id = id
                     GROUP BY titular),
     tarifa AS MATERIALIZED (SELECT base, ano, ctacte.impuesto(100001, ano, base, false) AS impuesto
                               FROM (SELECT DISTINCT base FROM patrimonio) AS bases,
                                    generate_series(2022, 2026) AS ano)
SELECT 2000 + row_number() OVER (ORDER BY ano, titular) AS id, titular, ano, base, impuesto,
       ano < 2026 AND (titular + ano) % 4 <> 0 AS pagada, make_date(ano, 2, 17) AS fecha
  FROM patrimonio JOIN tarifa USING (base)
 WHERE ano < 2026 OR titular % 10 <> 0;

INSERT INTO tributo_periodo_cuota (sec_ejec, tributo, ano_aplicacion, cuota, fecha_vencimiento)
SELECT 100001, 1, ano, cuota, make_date(ano, 3 * cuota, 1) - 1
  FROM generate_series(2022, 2024) AS ano, generate_series(1, 4) AS cuota;

INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, dias, tim, ipm)
SELECT sec_ejec, tributo, ano, mes_aplicacion, dias + (ano = 2024 AND mes_aplicacion = 2)::integer, tim, ipm
  FROM mes_aplicacion, generate_series(2022, 2024) AS ano
 WHERE ano_aplicacion = 2025;
