-- The cadastre of the demo: its blocks, developments and streets, and their land tariffs.

INSERT INTO sector_catastral (sec_ejec, sector_catastral, descripcion)
SELECT 100001, sector, 'SECTOR ' || to_char(sector, 'FM00') FROM generate_series(1, 4) AS sector;

INSERT INTO manzana_catastral (sec_ejec, sector_catastral, manzana_catastral, descripcion, lado_manzana)
SELECT 100001, sector, manzana, 'MANZANA ' || to_char(manzana, 'FM00'), (sector >= 3)::integer
  FROM generate_series(1, 4) AS sector, generate_series(1, 6) AS manzana
 ORDER BY sector, manzana;

INSERT INTO habilitacion (sec_ejec, habilitacion, tipo_habilitacion, nombre, es_formal, estado) VALUES
    (100001, 1,  7, 'VILLA SERENA',     'S', 'A'),
    (100001, 2,  1, 'LOS JAZMINES',     'S', 'A'),
    (100001, 3,  2, 'NUEVO AMANECER',   'N', 'A'),
    (100001, 4,  8, 'LA CANTERA',       'S', 'A'),
    (100001, 5, 99, 'SIN HABILITACION', 'N', 'A'),
    (100001, 6,  5, 'BRISAS DEL MAR',   'S', 'A'),
    (100001, 7, 11, 'SANTA ELENA',      'N', 'I');

INSERT INTO via (sec_ejec, via, tipo_via, nombre, inicio, fin, es_formal, estado) VALUES
    (100001,  1, 1, 'LIBERTAD',        1,    9,    'S', 'A'),
    (100001,  2, 2, 'COMERCIO',        1,    6,    'S', 'A'),
    (100001,  3, 2, 'DOS DE MAYO',     1,    6,    'S', 'A'),
    (100001,  4, 7, 'LAS GAVIOTAS',    1,    5,    'S', 'A'),
    (100001,  5, 3, 'LAS ORQUÍDEAS',   1,    4,    'S', 'A'),
    (100001,  6, 3, 'LOS CIPRESES',    1,    4,    'S', 'A'),
    (100001,  7, 3, 'LA UNIÓN',        1,    3,    'N', 'A'),
    (100001,  8, 4, 'SAN MARTÍN',      1,    2,    'N', 'A'),
    (100001,  9, 1, 'INDUSTRIAL',      1,    8,    'S', 'A'),
    (100001, 10, 6, 'COSTANERA SUR',   12.5, 18.2, 'S', 'A'),
    (100001, 11, 5, 'LOS PESCADORES',  1,    3,    'S', 'A'),
    (100001, 12, 4, 'EL MOLINO',       1,    1,    'N', 'I');

-- Each block-length has both its sides, which face one urban and one cadastral block.
CREATE TEMP VIEW tramo (habilitacion, via, cuadra, manzana_urbana, sector, manzana, arancel_2026) AS VALUES
    (1,  1,  1, 'A',   1, 1, 320.00),
    (1,  1,  2, 'B',   1, 2, 295.00),
    (1,  2,  1, 'A',   1, 1, 260.00),
    (1,  2,  2, 'C',   1, 3, 248.00),
    (1,  3,  1, 'D',   1, 4, 218.00),
    (1,  3,  2, 'E',   1, 5, 205.00),
    (2,  1,  3, 'F',   2, 1, 240.00),
    (2,  4,  1, 'G',   2, 2, 385.00),
    (2,  5,  1, 'H',   2, 3, 190.00),
    (2,  5,  2, 'I',   2, 4, 182.00),
    (2,  6,  1, 'J',   2, 5, 176.00),
    (3,  7,  1, 'A1',  3, 1,  58.00),
    (3,  7,  2, 'A2',  3, 2,  52.00),
    (3,  8,  1, 'B1',  3, 3,  44.50),
    (4,  9,  1, 'K',   4, 1, 135.00),
    (4,  9,  2, 'L',   4, 2, 128.00),
    (5, 10, 14, 'S/M', 4, 3,  36.00),
    (3,  7,  3, 'A3',  3, 4,   NULL);  -- newly opened: no tariff yet

INSERT INTO cuadra_lado (cuadra_lado_id, sec_ejec, habilitacion, via, manzana_urbana, cuadra, lado)
SELECT nextval('cuadra_lado_seq'), 100001, habilitacion, via, manzana_urbana, cuadra, lado
  FROM tramo, generate_series(1, 2) AS lado
 ORDER BY habilitacion, via, cuadra, lado;

INSERT INTO cuadra_lado_catastro (sec_ejec, cuadra_lado_id, sector_catastral, manzana_catastral)
SELECT sec_ejec, cuadra_lado_id, sector, manzana
  FROM cuadra_lado JOIN tramo USING (habilitacion, via, cuadra)
 UNION ALL
-- One side runs along two cadastral blocks.
SELECT sec_ejec, cuadra_lado_id, 4, 4 FROM cuadra_lado WHERE (via, cuadra, lado) = (9, 2, 2);

-- Tariffs have risen by about 4 % a year.
INSERT INTO arancel_cuadra_lado (sec_ejec, ano_aplicacion, cuadra_lado_id, arancel)
SELECT sec_ejec, ano_aplicacion, cuadra_lado_id, round(arancel_2026 * 0.96 ^ (2026 - ano_aplicacion), 1)
  FROM cuadra_lado JOIN tramo USING (habilitacion, via, cuadra), ano_aplicacion
 WHERE arancel_2026 IS NOT NULL;

DROP VIEW tramo;
