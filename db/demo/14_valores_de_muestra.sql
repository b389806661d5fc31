-- SAMPLE valuation tables: older published figures, repeated for every year of the demo. They are
-- not the official ones, which an office loads each year with "scripts/db load".

-- Unit values per square metre, for the coast.
CREATE TEMP VIEW muestra AS
SELECT ano_aplicacion, 1 AS region_natural, valores.*
  FROM ano_aplicacion, (VALUES
    ('A', 355.79, 216.10, 190.84, 193.09, 208.12, 70.23, 202.67),
    ('B', 229.39, 140.99, 114.38, 102.67, 159.06, 53.86, 146.97),
    ('C', 160.73, 118.56,  76.63,  66.96, 119.07, 37.71,  93.09),
    ('D', 155.43,  75.25,  67.60,  58.65,  91.36, 20.12,  58.92),
    ('E', 110.40,  28.06,  45.29,  50.18,  62.85, 11.83,  42.83),
    ('F',  82.41,  15.43,  30.93,  37.68,  44.31,  8.81,  23.56),
    ('G',  48.71,  10.64,  27.38,  20.41,  36.44,  6.08,  12.76),
    ('H',      0,      0,  17.13,  10.21,  14.58,     0,      0),
    ('I',      0,      0,   3.43,      0,      0,     0,      0),
    ('J',      0,      0,      0,      0,      0,     0,      0)
  ) AS valores (letra, muro, techo, piso, puerta, revestimiento, bano, electrica);

INSERT INTO categoria_muro_aplicacion      SELECT ano_aplicacion, region_natural, letra, muro FROM muestra;
INSERT INTO categoria_techo_aplicacion     SELECT ano_aplicacion, region_natural, letra, techo FROM muestra;
INSERT INTO categoria_piso_aplicacion      SELECT ano_aplicacion, region_natural, letra, piso FROM muestra;
INSERT INTO categoria_puerta_aplicacion    SELECT ano_aplicacion, region_natural, letra, puerta FROM muestra;
INSERT INTO categoria_revestimiento_aplica SELECT ano_aplicacion, region_natural, letra, revestimiento FROM muestra;
INSERT INTO categoria_bano_aplicacion      SELECT ano_aplicacion, region_natural, letra, bano FROM muestra;
INSERT INTO categoria_electrica_aplicacion SELECT ano_aplicacion, region_natural, letra, electrica FROM muestra;

DROP VIEW muestra;

-- The depreciation of housing, used here for all four classifications. Each row holds the
-- percentages of concrete, brick and adobe in a very good, good, fair and bad state.
INSERT INTO cuadro_depreciacion (ano_aplicacion, clasificacion_predio, antiguedad, material_predominante,
                                 estado_conservacion, porcentaje_depreciacion)
SELECT ano_aplicacion, clasificacion_predio, antiguedad, material, conservacion, porcentaje[material][conservacion]
  FROM ano_aplicacion, clasificacion_predio, generate_series(1, 3) AS material, generate_series(1, 4) AS conservacion,
       (VALUES
    (  5, '{{ 0,  5, 10, 55}, { 0,  8, 20, 60}, { 5, 15, 30,   65}}'::integer[]),
    ( 10, '{{ 0,  5, 10, 55}, { 3, 11, 23, 63}, {10, 20, 35,   70}}'),
    ( 15, '{{ 3,  8, 13, 58}, { 6, 14, 26, 66}, {15, 25, 40,   75}}'),
    ( 20, '{{ 6, 11, 16, 61}, { 9, 17, 29, 69}, {20, 30, 45,   80}}'),
    ( 25, '{{ 9, 14, 19, 64}, {12, 20, 32, 72}, {25, 35, 50,   85}}'),
    ( 30, '{{12, 17, 22, 67}, {15, 23, 35, 75}, {30, 40, 55,   90}}'),
    ( 35, '{{15, 20, 25, 70}, {18, 26, 38, 78}, {35, 45, 60, NULL}}'),
    ( 40, '{{18, 23, 28, 73}, {21, 29, 41, 81}, {40, 50, 65, NULL}}'),
    ( 45, '{{21, 26, 31, 76}, {24, 32, 44, 84}, {45, 55, 70, NULL}}'),
    ( 50, '{{24, 29, 34, 79}, {27, 35, 47, 87}, {50, 60, 75, NULL}}'),
    (999, '{{27, 32, 37, 82}, {30, 38, 50, 90}, {55, 65, 80, NULL}}')
       ) AS cuadro (antiguedad, porcentaje)
 WHERE porcentaje[material][conservacion] IS NOT NULL;

-- Marked, so that whoever consults them is told.
UPDATE categoria_muro_aplicacion SET es_muestra = true;
UPDATE categoria_techo_aplicacion SET es_muestra = true;
UPDATE categoria_piso_aplicacion SET es_muestra = true;
UPDATE categoria_puerta_aplicacion SET es_muestra = true;
UPDATE categoria_revestimiento_aplica SET es_muestra = true;
UPDATE categoria_bano_aplicacion SET es_muestra = true;
UPDATE categoria_electrica_aplicacion SET es_muestra = true;
UPDATE cuadro_depreciacion SET es_muestra = true;
