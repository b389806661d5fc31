-- The properties of the demo. Later files refer to them by id.

CREATE TEMP VIEW finca (id, via, numero, block, dpto, lote) AS VALUES
    ( 1, 3, 145, NULL, NULL,  NULL), ( 2, 1, 120, NULL, NULL,  NULL), ( 3, 5, 131, NULL, NULL,  '4'),
    ( 4, 2, 215, NULL, NULL,  NULL), ( 5, 2, 223, NULL, NULL,  NULL), ( 6, 3, 222, NULL, NULL,  NULL),
    ( 7, 7, 105, NULL, NULL,  '2'),  ( 8, 4, 150, 'A',  '301', NULL), ( 9, 4, 150, 'A',  '602', NULL),
    (10, 6, 117, NULL, NULL,  '7'),  (11, 6, 148, NULL, NULL,  '12'), (12, 5, 240, NULL, NULL,  '9'),
    (13, 7, 212, NULL, NULL,  '5'),  (14, 8, 109, NULL, NULL,  '1'),  (15, 1, 335, NULL, NULL,  NULL),
    (16, 2, 134, NULL, NULL,  NULL), (17, 3, 171, NULL, NULL,  NULL), (18, 7, 138, NULL, NULL,  '8'),
    (19, 6, 163, NULL, NULL,  '15'), (20, 1, 257, NULL, NULL,  NULL), (21, 8, 126, NULL, NULL,  '6'),
    (22, 5, 166, NULL, NULL,  '11'), (23, 2, 268, NULL, NULL,  NULL), (24, 4, 182, NULL, NULL,  NULL),
    (25, 7, 247, NULL, NULL,  '10'), (26, 4, 117, NULL, NULL,  NULL), (27, 9, 110, NULL, NULL,  '1'),
    (28, 9, 225, NULL, NULL,  '3'),  (29, 1, 201, NULL, NULL,  NULL), (30, 2, 160, NULL, NULL,  NULL),
    (31, 1, 310, NULL, NULL,  NULL), (32, 4, 150, 'B',  '201', NULL), (33, 6, 182, NULL, NULL,  '18'),
    (34, 5, 273, NULL, NULL,  '14'), (35, 3, 250, NULL, NULL,  NULL), (36, 9, 155, NULL, NULL,  '2'),
    (37, 8, 141, NULL, NULL,  '9'),  (38, 1, 174, NULL, NULL,  NULL), (39, 3, 118, NULL, NULL,  NULL),
    (40, 2, 101, NULL, NULL,  NULL), (41, 5, 205, NULL, NULL,  '1'),  (42, 6, 195, NULL, NULL,  '20');

-- A municipal number tells its block-length by its hundreds, and its side by being odd or even.
-- The exempt properties, 40 and 41, and the undeclared 42 come from the property master, which
-- draws a location id and writes 0 for none. The others were made by their first declaration.
INSERT INTO predio_ubicacion (sec_ejec, predio_ubicacion_id, cuadra_lado_id, block, lote, numero_direccion, km,
                              sector_catastral, manzana_catastral, secuencia_catastral)
SELECT c.sec_ejec, CASE WHEN f.id < 40 THEN f.id ELSE nextval('predio_ubicacion_seq') END, c.cuadra_lado_id,
       f.block, f.lote, f.numero, CASE WHEN f.id >= 40 THEN 0 END, c.sector_catastral, c.manzana_catastral,
       row_number() OVER (PARTITION BY c.sector_catastral, c.manzana_catastral ORDER BY f.id)
  FROM finca f
  JOIN cuadra_lado_catastro_vw c ON (c.via, c.cuadra, c.lado) = (f.via, f.numero / 100, 2 - f.numero % 2)
 ORDER BY f.id;

INSERT INTO predio (predio_id, sec_ejec, predio_ubicacion_id, numero_departamento)
SELECT id, 100001, id, dpto FROM finca WHERE id < 40;

INSERT INTO predio (predio_id, sec_ejec, predio_ubicacion_id, es_inafecto, propietario_id, grupo, sub_grupo, uso_predio)
VALUES (40, 100001, 1000000001, 'S', 33, 4, 4, 1),
       (41, 100001, 1000000002, 'S', 34, 4, 2, 1),
       (42, 100001, 1000000003, 'N',  0, 0, 0, 0);

DROP VIEW finca;

-- On the highway a property has a lot and a kilometre, but no number.
INSERT INTO predio_ubicacion (sec_ejec, predio_ubicacion_id, cuadra_lado_id, lote, km,
                              sector_catastral, manzana_catastral, secuencia_catastral)
SELECT sec_ejec, 43, cuadra_lado_id, '1', 14, sector_catastral, manzana_catastral, 1
  FROM cuadra_lado_catastro_vw
 WHERE (via, lado) = (10, 1);

INSERT INTO predio (predio_id, sec_ejec, predio_ubicacion_id) VALUES (43, 100001, 43);

SELECT setval('predio_seq', max(predio_id)::bigint) FROM predio;
