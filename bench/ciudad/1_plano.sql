-- The files of this folder run in order, but the statements of one file run at the same time and
-- with no foreign key checked. The tables ciudad_* are the plan that the real ones are written from.

-- Twelve properties to a block side, and four sides to a block.
CREATE TABLE ciudad_lado AS
SELECT 1001 + n AS cuadra_lado_id, 100 + manzana / 25 AS habilitacion, 100 + manzana / 10 * 2 + n % 4 / 2 AS via,
       chr(65 + manzana % 25) AS manzana_urbana, 1 + manzana % 10 AS cuadra, 1 + n % 2 AS lado,
       10 + manzana / 99 AS sector_catastral, 1 + manzana % 99 AS manzana_catastral, 60 + manzana % 8 * 35 AS arancel
  FROM generate_series(0, :contribuyentes::integer / 8) AS n, LATERAL (SELECT n / 4) AS m (manzana);

-- Each declaration copies the buildings and values of one of the demo, its model.
CREATE TABLE ciudad_predio AS
SELECT 1001 + n AS id, 1001 + n % :contribuyentes::integer AS titular, 1001 + n / 12 AS cuadra_lado_id,
       n % 48 + 1 AS secuencia, modelos[1 + n % cardinality(modelos)] AS modelo
  FROM generate_series(0, :contribuyentes::integer * 3 / 2 - 1) AS n,
       (SELECT array_agg(predio_expediente_id ORDER BY predio_expediente_id)
          FROM predio_resumen WHERE ano_aplicacion = 2026 AND estado_proceso = 'A') AS m (modelos);

INSERT INTO persona (tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre, direccion)
SELECT '01', 10001001 + n, paternos[1 + n % total], maternos[1 + n / total % total],
       nombres[1 + n / total / total % total], ' '
  FROM generate_series(0, :contribuyentes::integer - 1) AS n,
       (SELECT array_agg(apellido_paterno), array_agg(apellido_materno), array_agg(nombre), count(*)::integer
          FROM persona WHERE tipo_doc = '01') AS demo (paternos, maternos, nombres, total);
