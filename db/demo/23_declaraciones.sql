-- The declarations of the demo, as the screen saves them, and left waiting for their assessment.

-- What stands on each property: its type, its use (group, subgroup, use), its classification, its
-- land area, and the values of its other installations and common parts.
CREATE TEMP TABLE ficha (predio_id, tipo, grupo, sub_grupo, uso, clasificacion, terreno, otras, comunes) AS VALUES
    ( 1, 1, 1, 1, 1, 1,  180,     0,     0), ( 2, 1, 1, 1, 2, 1,  240,     0,     0),
    ( 3, 1, 1, 1, 1, 1,  200,  4500,     0), ( 4, 1, 1, 1, 1, 1,  160,     0,     0),
    ( 5, 1, 2, 1, 1, 2,   60,     0,     0), ( 6, 1, 1, 1, 1, 1,  210,     0,     0),
    ( 7, 1, 1, 1, 1, 1,   90,     0,     0), ( 8, 2, 1, 2, 1, 1, 32.5,     0,  8200),
    ( 9, 2, 1, 2, 1, 1, 36.8,     0,  9400), (10, 1, 1, 1, 1, 1,  650, 18000,     0),
    (11, 1, 1, 1, 1, 1,  175,     0,     0), (12, 1, 1, 1, 1, 1,  300,     0,     0),
    (13, 1, 1, 1, 1, 1,  100,     0,     0), (14, 1, 1, 1, 1, 1,   80,     0,     0),
    (15, 1, 2, 2, 2, 2,  220,  6000,     0), (16, 1, 2, 1, 1, 2,  140,     0,     0),
    (17, 1, 1, 1, 1, 1,  195,     0,     0), (18, 1, 1, 1, 1, 1,  105,     0,     0),
    (19, 1, 1, 1, 1, 1,  260,     0,     0), (20, 1, 2, 2, 3, 3,  420, 12500,     0),
    (21, 1, 1, 1, 1, 1,   96,     0,     0), (22, 1, 1, 1, 1, 1,  200,     0,     0),
    (23, 3, 1, 2, 2, 1,   72,     0,  1500), (24, 1, 1, 1, 1, 1,  480, 26000,     0),
    (25, 7, 5, 1, 1, 1,  120,     0,     0), (26, 1, 1, 1, 1, 1,  350,  9000,     0),
    (27, 1, 3, 1, 1, 4, 3200, 85000,     0), (28, 1, 3, 2, 1, 2, 1500, 14000,     0),
    (29, 1, 2, 2, 1, 3,  380,     0,     0), (30, 1, 2, 1, 2, 2,  310,     0,     0),
    (31, 1, 2, 2, 4, 4,  700, 32000,     0), (32, 2, 1, 2, 1, 1, 28.4,     0,  7100),
    (33, 7, 5, 1, 1, 1,  250,     0,     0), (34, 1, 1, 1, 1, 1,  190,     0,     0),
    (35, 1, 1, 1, 1, 1,  230,     0,     0), (36, 1, 3, 2, 1, 2, 2400, 21000,     0),
    (37, 7, 5, 1, 1, 1,   90,     0,     0), (38, 1, 2, 1, 1, 2,   85,     0,     0),
    (39, 1, 1, 1, 1, 1,  150,     0,     0), (40, 1, 4, 4, 1, 4,  900,     0,     0),
    (41, 1, 4, 2, 1, 4, 1800, 15000,     0), (43, 1, 2, 1, 3, 2, 2000, 64000,     0);

-- Its construction lines. The letters are those of walls, roofs, floors, doors and windows,
-- coverings, bathrooms and installations.
CREATE TEMP TABLE obra (predio_id, piso, material, conservacion, ano, letras, area) AS VALUES
    ( 1, 1, 2, 2, 1998, 'CCEFFDF',  120), ( 1, 2, 2, 2, 2009, 'CCDEFDE',   95),
    ( 2, 1, 2, 2, 1992, 'CCDEFCE',  190), ( 2, 2, 2, 2, 2004, 'CCDDFCE',  160),
    ( 3, 1, 1, 1, 2016, 'BCDDFCE',  130), ( 3, 2, 1, 1, 2016, 'BCDDFCE',  118),
    ( 4, 1, 2, 3, 1981, 'DCFFGEF',  125), ( 5, 1, 2, 2, 2001, 'CCEEFEF',   60),
    ( 6, 1, 3, 3, 1968, 'EGHGGFG',  140), ( 7, 1, 2, 3, 2012, 'DFHGJFG',   54),
    ( 8, 3, 1, 1, 2019, 'BCBCFCB',   86), ( 9, 6, 1, 1, 2019, 'BCBCFCB', 98.5),
    (10, 1, 1, 2, 2006, 'BBBCDBC',  290), (10, 2, 1, 2, 2006, 'BBBCDBC',  210),
    (11, 1, 2, 2, 2003, 'CCEFFDF',  112), (12, 1, 2, 2, 1999, 'CCDEFCE',  185),
    (13, 1, 2, 3, 2015, 'FFIHJGG',   42), (14, 1, 3, 3, 2008, 'EGIHJJG',   38),
    (15, 1, 1, 2, 2011, 'BCDCFCD',  200), (16, 1, 2, 2, 1987, 'CCFEFEF',  140),
    (17, 1, 2, 2, 1995, 'CCEEFDE',  135), (17, 2, 2, 1, 2024, 'CCDDFCE',   80),
    (18, 1, 2, 2, 2020, 'CCHGJFF',   68), (19, 1, 1, 2, 2002, 'BCCDFCD',  175),
    (20, 1, 1, 2, 2014, 'BCBCDBB',  340), (20, 2, 1, 2, 2014, 'BCDCFCB',  320),
    (20, 3, 1, 2, 2014, 'BCDCFCB',  320), (20, 4, 1, 2, 2014, 'BCDCFCB',  320),
    (20, 5, 1, 1, 2021, 'BCDCFCB',  180), (21, 1, 2, 3, 2013, 'DFHGJFG',   50),
    (22, 1, 2, 2, 2007, 'CCDEFDE',  128), (23, 1, 3, 4, 1999, 'EGHGGFG',   58),
    (24, 1, 1, 1, 2022, 'BAABCBB',  260), (24, 2, 1, 1, 2022, 'BBABCBB',  190),
    (26, 1, 1, 2, 2010, 'BCBCECC',  205), (27, 1, 1, 2, 2000, 'BDHEFED', 2100),
    (28, 1, 2, 3, 1996, 'CDHFJFF',  950), (29, 1, 1, 2, 2008, 'BCBCFCB',  330),
    (29, 2, 1, 2, 2008, 'BCDCFCB',  330), (30, 1, 1, 2, 2005, 'BDFEFDD',  290),
    (31, 1, 1, 2, 2003, 'BCDCFCB',  590), (32, 2, 1, 1, 2019, 'BCBCFCB',   74),
    (34, 1, 2, 2, 2010, 'CCEEFDE',  115), (35, 1, 3, 3, 1974, 'EFFGGFF',  150),
    (36, 1, 1, 2, 2017, 'BDHEJFD', 1600), (38, 1, 2, 2, 1990, 'CCEEFEF',   85),
    (39, 1, 2, 3, 1985, 'DCFFGEF',  104), (40, 1, 2, 2, 1955, 'CBEDFEF',  520),
    (41, 1, 1, 2, 2004, 'BCFEFDE',  860), (43, 1, 1, 2, 2018, 'BDHDFDD',  240);

-- Saves one declaration under the year's next number. A replacement takes the place of the
-- titular's latest declaration of that property.
CREATE PROCEDURE pg_temp.declarar(
    fecha date, inmueble integer, titular integer, motivo integer DEFAULT 4, especificado integer DEFAULT 0,
    conyuge integer DEFAULT NULL, porcentaje numeric DEFAULT 100, representante integer DEFAULT NULL,
    transferente integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    unidad   CONSTANT integer := 100001;
    id       CONSTANT integer := nextval('predio_expediente_seq');
    periodo  CONSTANT integer := extract(year FROM fecha);
    anterior predio_expediente;
BEGIN
    SELECT e.* INTO anterior
      FROM predio_expediente e JOIN predio_expediente_propietario p USING (predio_expediente_id, sec_ejec)
     WHERE motivo = 5 AND e.predio_id = inmueble AND p.propietario_id = titular
     ORDER BY e.predio_expediente_id DESC LIMIT 1;

    INSERT INTO predio_expediente (
        predio_expediente_id, sec_ejec, predio_id, ano_declaracion, fecha_recepcion, fecha_proceso,
        numero_declaracion, numero_recepcion, motivo_declaracion, motivo_especificado,
        condicion_propietario, porcentaje_copropiedad, numero_copropiedad,
        tipo_predio, estado_construccion, grupo, sub_grupo, uso_predio, clasificacion_predio, area_terreno,
        tipo_doc_representante, num_doc_representante,
        tipo_reemplazo_dju, predio_expediente_anterior_id, fecha_expediente_wq_anterior)
    SELECT id, unidad, inmueble, periodo, fecha, fecha,
           (SELECT to_char(count(*) + 1, 'FM0000000000') FROM predio_expediente WHERE ano_declaracion = periodo),
           to_char(1000 + id, 'FM0000000000'), motivo, especificado,
           CASE WHEN porcentaje < 100 THEN 5 WHEN conyuge IS NOT NULL THEN 4 ELSE 1 END,
           porcentaje, CASE WHEN porcentaje < 100 THEN 2 ELSE 0 END,
           f.tipo, CASE f.tipo WHEN 7 THEN 1 ELSE 2 END, f.grupo, f.sub_grupo, f.uso, f.clasificacion, f.terreno,
           coalesce(r.tipo_doc, ' '), coalesce(r.num_doc, ' '),
           CASE motivo WHEN 5 THEN 2 ELSE 0 END, coalesce(anterior.predio_expediente_id, 0), anterior.fecha_recepcion
      FROM ficha f LEFT JOIN persona_municipio r ON r.persona_municipio_id = representante
     WHERE f.predio_id = inmueble;

    INSERT INTO predio_resumen (predio_expediente_id, sec_ejec, ano_aplicacion, arancel,
                                valor_otras_instalaciones, valor_total_comun, estado_proceso, fecha_estado_proceso)
    SELECT id, unidad, periodo, a.arancel, f.otras, f.comunes, 'P', fecha
      FROM ficha f JOIN predio_ubicacion_vw USING (predio_id) JOIN arancel_cuadra_lado a USING (cuadra_lado_id)
     WHERE f.predio_id = inmueble AND a.ano_aplicacion = periodo;

    INSERT INTO predio_caracteristica (
        predio_expediente_id, sec_ejec, secuencia, piso_predio, material_predominante, estado_conservacion,
        ano_construccion, mes_construccion, region_natural, area_construida,
        categoria_muro_columna, categoria_techo, categoria_piso, categoria_puerta_ventana,
        categoria_revestimiento, categoria_bano, categoria_electrica)
    SELECT id, unidad, row_number() OVER (ORDER BY piso), to_char(piso, 'FM00'), material, conservacion,
           ano, 1 + ano % 12, 1, area,
           substr(letras, 1, 1), substr(letras, 2, 1), substr(letras, 3, 1), substr(letras, 4, 1),
           substr(letras, 5, 1), substr(letras, 6, 1), substr(letras, 7, 1)
      FROM obra
     WHERE predio_id = inmueble;

    INSERT INTO predio_propietario (propietario_id, predio_id, sec_ejec) VALUES (titular, inmueble, unidad)
        ON CONFLICT DO NOTHING;

    INSERT INTO predio_expediente_propietario (predio_id, predio_expediente_id, propietario_id, tipo_parentesco, sec_ejec)
    SELECT inmueble, id, persona, parentesco, unidad
      FROM (VALUES (titular, 1), (conyuge, 2)) AS personas (persona, parentesco)
     WHERE persona IS NOT NULL;

    IF transferente IS NOT NULL THEN
        INSERT INTO predio_transferencia (predio_expediente_id, propietario_id, sec_ejec) VALUES (id, transferente, unidad);
        UPDATE predio_expediente
           SET transferencia_fecha = fecha - 12, tipo_transferencia = 1,
               transferencia_documento = concat('KARDEX ', 4000 + id), transferencia_notaria = 'NOTARÍA VILLA SERENA'
         WHERE predio_expediente_id = id;
    END IF;
END
$$;

-- Date, property, titular.
CALL pg_temp.declarar('2025-01-13',  1,  1, conyuge => 2);
CALL pg_temp.declarar('2025-01-15',  2,  3);
CALL pg_temp.declarar('2025-01-20',  3,  4, conyuge => 5);
CALL pg_temp.declarar('2025-01-22',  6,  7);
CALL pg_temp.declarar('2025-01-27',  7,  8);
CALL pg_temp.declarar('2025-02-03', 15, 17);
CALL pg_temp.declarar('2025-02-05', 16, 18);
CALL pg_temp.declarar('2025-02-10', 20, 23);
CALL pg_temp.declarar('2025-02-12', 27, 30, representante => 12);
CALL pg_temp.declarar('2025-02-17', 29, 31, representante => 17);
CALL pg_temp.declarar('2025-02-19', 34, 38);
CALL pg_temp.declarar('2025-02-24', 35, 37);
CALL pg_temp.declarar('2025-09-18', 34, 36, motivo => 1, especificado => 1, transferente => 38);

CALL pg_temp.declarar('2026-01-05',  1,  1, conyuge => 2);
CALL pg_temp.declarar('2026-01-05',  2,  3);
CALL pg_temp.declarar('2026-01-06',  3,  4, conyuge => 5);
CALL pg_temp.declarar('2026-01-06',  4,  6);
CALL pg_temp.declarar('2026-01-06',  5,  6);
CALL pg_temp.declarar('2026-01-07',  6,  7);
CALL pg_temp.declarar('2026-01-08',  7,  8);
CALL pg_temp.declarar('2026-01-09',  8,  9);
CALL pg_temp.declarar('2026-01-09',  9, 10);
CALL pg_temp.declarar('2026-01-12', 10, 11);
CALL pg_temp.declarar('2026-01-12', 11, 12);
CALL pg_temp.declarar('2026-01-13', 12, 13, porcentaje => 60);
CALL pg_temp.declarar('2026-01-13', 12, 14, porcentaje => 40);
CALL pg_temp.declarar('2026-01-14', 13, 15);
CALL pg_temp.declarar('2026-01-15', 14, 16);
CALL pg_temp.declarar('2026-01-16', 15, 17);
CALL pg_temp.declarar('2026-01-19', 16, 18);
CALL pg_temp.declarar('2026-01-19', 38, 18);
CALL pg_temp.declarar('2026-01-20', 17, 19, motivo => 3, especificado => 1, conyuge => 20);
CALL pg_temp.declarar('2026-01-21', 18, 21);
CALL pg_temp.declarar('2026-01-22', 19, 22);
CALL pg_temp.declarar('2026-01-23', 20, 23);
CALL pg_temp.declarar('2026-01-26', 21, 24);
CALL pg_temp.declarar('2026-01-27', 22, 25);
CALL pg_temp.declarar('2026-01-28', 23, 26);
CALL pg_temp.declarar('2026-01-29', 24, 27);
CALL pg_temp.declarar('2026-01-30', 25, 28);
CALL pg_temp.declarar('2026-02-02', 26, 29);
CALL pg_temp.declarar('2026-02-03', 27, 30, representante => 12);
CALL pg_temp.declarar('2026-02-03', 28, 30, representante => 12);
CALL pg_temp.declarar('2026-02-04', 29, 31, representante => 17);
CALL pg_temp.declarar('2026-02-04', 30, 31, representante => 17);
CALL pg_temp.declarar('2026-02-04', 32, 31, representante => 17);
CALL pg_temp.declarar('2026-02-05', 31, 32, representante => 9);
CALL pg_temp.declarar('2026-02-06', 40, 33);
CALL pg_temp.declarar('2026-02-06', 41, 34);
CALL pg_temp.declarar('2026-02-09', 33, 35);
CALL pg_temp.declarar('2026-02-09', 34, 36);
CALL pg_temp.declarar('2026-02-10', 35, 37, representante => 3);
CALL pg_temp.declarar('2026-02-10', 36, 39, representante => 35);
CALL pg_temp.declarar('2026-02-11', 43, 40);
CALL pg_temp.declarar('2026-02-11', 37, 24);
CALL pg_temp.declarar('2026-02-12', 39, 38, motivo => 6);

-- The owner of 22 had declared too little land, and corrects it.
UPDATE ficha SET terreno = 236 WHERE predio_id = 22;
CALL pg_temp.declarar('2026-02-13', 22, 25, motivo => 5);

-- A sale, reported by both parties. The buyer pays from next year on.
CALL pg_temp.declarar('2026-02-16', 33, 35, motivo => 2, especificado => 2);
CALL pg_temp.declarar('2026-02-16', 33, 10, motivo => 1, especificado => 1, transferente => 35);

DROP PROCEDURE pg_temp.declarar;
DROP TABLE ficha, obra;
