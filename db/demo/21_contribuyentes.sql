-- The taxpayers of the demo, all invented. Later files refer to them by id.

-- Those who live in the district, by street and municipal number.
CREATE TEMP VIEW vecino (id, tipo_doc, num_doc, paterno, materno, nombre, via, numero) AS VALUES
    ( 1, '01', '90000001',    'ALARCÓN',                      'BENITES',   'ROSA MARÍA',    3, 145),
    ( 2, '01', '90000002',    'BARRIENTOS',                   'CUEVA',     'JULIO CÉSAR',   3, 145),
    ( 3, '01', '90000003',    'CÁRDENAS',                     'DÁVILA',    'ELENA',         1, 120),
    ( 4, '01', '90000004',    'DELGADO',                      'ESPINOZA',  'MARCO ANTONIO', 5, 131),
    ( 5, '01', '90000005',    'ESCALANTE',                    'FLORES',    'TERESA',        5, 131),
    ( 6, '01', '90000006',    'FIGUEROA',                     'GAMARRA',   'HUMBERTO',      2, 215),
    ( 7, '01', '90000007',    'GUTIÉRREZ',                    'HUAMÁN',    'CARMEN LUCÍA',  3, 222),
    ( 8, '01', '90000008',    'HUARCAYA',                     'IBÁÑEZ',    'PEDRO PABLO',   7, 105),
    ( 9, '01', '90000009',    'IPARRAGUIRRE',                 'JARA',      'SOFÍA',         4, 150),
    (10, '01', '90000010',    'JIMÉNEZ',                      'LAZO',      'RICARDO',       4, 150),
    (11, '01', '90000011',    'LINARES',                      'MAMANI',    'GLADYS',        6, 117),
    (12, '01', '90000012',    'MENDOZA',                      'NÚÑEZ',     'VÍCTOR RAÚL',   6, 148),
    (13, '01', '90000013',    'NAVARRO',                      'OCHOA',     'PATRICIA',      5, 240),
    (14, '01', '90000014',    'ORTEGA',                       'PALOMINO',  'LUIS ALBERTO',  5, 240),
    (15, '01', '90000015',    'PEÑA',                         'QUISPE',    'MARGARITA',     7, 212),
    (16, '01', '90000016',    'QUIROZ',                       'RAMOS',     'JORGE',         8, 109),
    (17, '01', '90000017',    'RIVAS',                        'SALAZAR',   'ANA CECILIA',   1, 335),
    (18, '01', '90000018',    'SOTOMAYOR',                    'TELLO',     'FERNANDO',      2, 134),
    (19, '01', '90000019',    'TORRES',                       'UGARTE',    'MILAGROS',      3, 171),
    (20, '01', '90000020',    'URBINA',                       'VALDIVIA',  'GONZALO',       3, 171),
    (21, '01', '90000021',    'VÁSQUEZ',                      'YUPANQUI',  'NORMA',         7, 138),
    (22, '01', '90000022',    'YÁÑEZ',                        'ZEGARRA',   'ALFREDO',       6, 163),
    (23, '01', '90000023',    'ZAPATA',                       'ACOSTA',    'BEATRIZ',       1, 257),
    (24, '01', '90000024',    'AGUIRRE',                      'CONDORI',   'WILFREDO',      8, 126),
    (25, '01', '90000025',    'BUSTAMANTE',                   'LEÓN',      'IRMA',          5, 166),
    (26, '01', '90000026',    'CHÁVEZ',                       'MONTOYA',   'ÓSCAR',         2, 268),
    (27, '01', '90000027',    'D''ANGELO',                    'PRADO',     'LUCIANA',       4, 182),
    (28, '01', '90000028',    'MUÑOZ',                        'ROJAS',     'ESTEBAN',       7, 247),
    (29, '04', '900000029',   'LINDQVIST',                    'BERG',      'ASTRID',        4, 117),
    (30, '06', '20900000301', 'PESQUERA MAR SERENO S.A.C.',   ' ',         ' ',             9, 110),
    (31, '06', '20900000312', 'INVERSIONES EL FARO E.I.R.L.', ' ',         ' ',             1, 201),
    (32, '06', '20900000323', 'CLÍNICA SANTA INÉS S.R.L.',    ' ',         ' ',             1, 310),
    (33, '06', '20900000334', 'PARROQUIA SAN PEDRO PESCADOR', ' ',         ' ',             2, 101),
    (34, '06', '20900000345', 'ASOC. EDUCATIVA LOS PINOS',    ' ',         ' ',             5, 205);

-- Those who live elsewhere.
CREATE TEMP VIEW foraneo (id, tipo_doc, num_doc, paterno, materno, nombre,
                          ubigeo, habilitacion, tipo_via, via, numero) AS VALUES
    (35, '01', '90000035', 'PAREDES', 'SOLÍS', 'AUGUSTO',   '150122', 'LAS ACACIAS',  3, 'LOS NOGALES', '418'),
    (36, '01', '90000036', 'ROMERO',  'TAPIA', 'CLAUDIA',   '040126', 'EL MIRADOR',   1, 'DEL VALLE',   '905'),
    (37, '01', '90000037', 'SALAS',   'VERA',  'RAMIRO',    '080101', 'LOS ANDENES',  2, 'EL SOL',      '233'),
    (38, '01', '90000038', 'TRUJILLO', 'ARCE', 'DORA',      '150501', 'SANTA ROSA',   3, 'LAS VIÑAS',   '160'),
    (39, '06', '20900000390', 'ALMACENES DEL SUR S.A.', ' ', ' ',     '150131', 'EL OLIVAR', 1, 'CENTRAL', '1270'),
    (40, '06', '20900000401', 'GRIFOS LA COSTANERA S.A.C.', ' ', ' ', '150101', 'LA COLMENA', 2, 'LA PAZ', '544');

INSERT INTO persona (tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre, direccion)
SELECT tipo_doc, num_doc, paterno, materno, nombre, ' ' FROM vecino
 UNION ALL
SELECT tipo_doc, num_doc, paterno, materno, nombre, ' ' FROM foraneo;

-- A municipal number tells its block-length by its hundreds, and its side by being odd or even.
INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc, fecha_inscripcion,
                               tipo_habilitacion, nombre_habilitacion, tipo_via, nombre_via, numero_direccion,
                               cuadra_lado_id, sector_catastral, manzana_catastral)
SELECT v.id, c.sec_ejec, v.tipo_doc, v.num_doc, date '2021-01-04' + 14 * v.id,
       c.tipo_habilitacion, c.habilitacion_nombre, c.tipo_via, c.via_nombre, v.numero,
       c.cuadra_lado_id, c.sector_catastral, c.manzana_catastral
  FROM vecino v
  JOIN cuadra_lado_catastro_vw c ON (c.via, c.cuadra, c.lado) = (v.via, v.numero / 100, 2 - v.numero % 2)
 ORDER BY v.id;

INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc, fecha_inscripcion, es_foraneo,
                               departamento, provincia, distrito,
                               tipo_habilitacion, nombre_habilitacion, tipo_via, nombre_via, numero_direccion)
SELECT id, 100001, tipo_doc, num_doc, date '2021-01-04' + 14 * id, 'S',
       substr(ubigeo, 1, 2), substr(ubigeo, 3, 2), substr(ubigeo, 5, 2),
       1, habilitacion, tipo_via, via, numero
  FROM foraneo;

SELECT setval('persona_municipio_seq', max(persona_municipio_id)::bigint) FROM persona_municipio;

DROP VIEW vecino, foraneo;

UPDATE persona_municipio
   SET telefono = 900000000 + persona_municipio_id, email = concat('contribuyente', persona_municipio_id, '@example.com')
 WHERE persona_municipio_id % 3 <> 0;

UPDATE persona_municipio SET es_inafecto = 'S' WHERE persona_municipio_id IN (33, 34);

-- Pensioners. 7 and 11 earn the deduction; 6 owns two properties, and 22 has too high an income.
UPDATE persona_municipio
   SET es_pensionista = 'S', base_legal = regimen, remuneracion_pensionista = remuneracion,
       expediente_administrativo = concat('EXP-2024-', 100 + id), expediente_fecha = date '2024-03-04' + 7 * id,
       resolucion = concat(100 + id, '-24'), fecha_inicio = date '2024-04-01' + 7 * id
  FROM (VALUES (6, '01', 1250.00), (7, '01', 893.00), (11, '02', 2140.50), (22, '03', 6200.00))
       AS pension (id, regimen, remuneracion)
 WHERE persona_municipio_id = id;
