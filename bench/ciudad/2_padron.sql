INSERT INTO sector_catastral (sec_ejec, sector_catastral, descripcion)
SELECT DISTINCT 100001, sector_catastral, 'SECTOR ' || sector_catastral FROM ciudad_lado;

INSERT INTO manzana_catastral (sec_ejec, sector_catastral, manzana_catastral, descripcion)
SELECT DISTINCT 100001, sector_catastral, manzana_catastral, 'MANZANA ' || manzana_catastral FROM ciudad_lado;

INSERT INTO habilitacion (sec_ejec, habilitacion, tipo_habilitacion, nombre)
SELECT DISTINCT 100001, habilitacion, 1 + habilitacion % 2, 'LOS OLIVOS ' || habilitacion FROM ciudad_lado;

INSERT INTO via (sec_ejec, via, tipo_via, nombre, inicio, fin)
SELECT DISTINCT 100001, via, 1 + via % 3, 'LOS LAURELES ' || via, 1, 10 FROM ciudad_lado;

INSERT INTO cuadra_lado (cuadra_lado_id, sec_ejec, habilitacion, via, manzana_urbana, cuadra, lado)
SELECT cuadra_lado_id, 100001, habilitacion, via, manzana_urbana, cuadra, lado FROM ciudad_lado;

INSERT INTO cuadra_lado_catastro (sec_ejec, cuadra_lado_id, sector_catastral, manzana_catastral)
SELECT 100001, cuadra_lado_id, sector_catastral, manzana_catastral FROM ciudad_lado;

INSERT INTO arancel_cuadra_lado (sec_ejec, ano_aplicacion, cuadra_lado_id, arancel)
SELECT 100001, ano, cuadra_lado_id, arancel FROM ciudad_lado, generate_series(2022, 2026) AS ano;

-- Taxpayers live in their first property.
INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc, fecha_inscripcion,
                               tipo_habilitacion, nombre_habilitacion, tipo_via, nombre_via, numero_direccion,
                               cuadra_lado_id, sector_catastral, manzana_catastral)
SELECT id, 100001, '01', 10000000 + id, '2021-01-04', 1 + habilitacion % 2, 'LOS OLIVOS ' || habilitacion,
       1 + via % 3, 'LOS LAURELES ' || via, cuadra * 100 + secuencia * 2 + lado,
       cuadra_lado_id, sector_catastral, manzana_catastral
  FROM ciudad_predio JOIN ciudad_lado USING (cuadra_lado_id)
 WHERE id = titular;

INSERT INTO predio_ubicacion (sec_ejec, predio_ubicacion_id, cuadra_lado_id, lote, numero_direccion,
                              sector_catastral, manzana_catastral, secuencia_catastral)
SELECT 100001, id, cuadra_lado_id, secuencia, cuadra * 100 + secuencia * 2 + lado,
       sector_catastral, manzana_catastral, secuencia
  FROM ciudad_predio JOIN ciudad_lado USING (cuadra_lado_id);

INSERT INTO predio (predio_id, sec_ejec, predio_ubicacion_id) SELECT id, 100001, id FROM ciudad_predio;

INSERT INTO predio_anual (predio_id, ano_aplicacion, sec_ejec, estado_proceso)
SELECT id, 2026, 100001, 'P' FROM ciudad_predio;

INSERT INTO predio_propietario (propietario_id, predio_id, sec_ejec) SELECT titular, id, 100001 FROM ciudad_predio;

-- The neighbour before stands in as representative, spouse or previous owner of some.
INSERT INTO predio_expediente (predio_expediente_id, sec_ejec, predio_id, ano_declaracion, fecha_recepcion,
                               fecha_proceso, numero_declaracion, numero_recepcion, motivo_declaracion,
                               condicion_propietario, tipo_predio, estado_construccion, grupo, sub_grupo, uso_predio,
                               clasificacion_predio, area_terreno, tipo_doc_representante, num_doc_representante)
SELECT id, 100001, id, 2026, '2026-01-15', '2026-01-15', lpad(id::text, 10, '0'), lpad(id::text, 10, '0'), 4,
       CASE titular % 5 WHEN 0 THEN 4 ELSE 1 END, tipo_predio, estado_construccion, grupo, sub_grupo, uso_predio,
       clasificacion_predio, area_terreno, CASE titular % 20 WHEN 3 THEN '01' ELSE ' ' END,
       CASE titular % 20 WHEN 3 THEN (9999999 + titular)::text ELSE ' ' END
  FROM ciudad_predio JOIN predio_expediente ON predio_expediente_id = modelo;

INSERT INTO predio_expediente_propietario (predio_id, predio_expediente_id, propietario_id, tipo_parentesco, sec_ejec)
SELECT id, id, titular, 1, 100001 FROM ciudad_predio
 UNION ALL
SELECT id, id, titular - 1, 2, 100001 FROM ciudad_predio WHERE titular % 5 = 0;

INSERT INTO predio_transferencia (predio_expediente_id, propietario_id, sec_ejec)
SELECT id, titular - 1, 100001 FROM ciudad_predio WHERE titular % 10 = 7;

INSERT INTO predio_caracteristica (
    predio_expediente_id, sec_ejec, secuencia, piso_predio, material_predominante, estado_conservacion,
    ano_construccion, mes_construccion, region_natural, area_construida, categoria_muro_columna, categoria_techo,
    categoria_piso, categoria_puerta_ventana, categoria_revestimiento, categoria_bano, categoria_electrica)
SELECT id, sec_ejec, l.secuencia, piso_predio, material_predominante, estado_conservacion,
       ano_construccion, mes_construccion, region_natural, area_construida, categoria_muro_columna, categoria_techo,
       categoria_piso, categoria_puerta_ventana, categoria_revestimiento, categoria_bano, categoria_electrica
  FROM ciudad_predio JOIN predio_caracteristica l ON predio_expediente_id = modelo;

INSERT INTO caracteristica_valorizada (
    predio_expediente_id, sec_ejec, ano_aplicacion, secuencia, antiguedad_construccion, valor_unitario,
    valor_unitario_sobretasa, porcentaje_depreciacion, monto_depreciado, valor_unitario_depreciado, valor_area_construida)
SELECT id, sec_ejec, ano_aplicacion, v.secuencia, antiguedad_construccion, valor_unitario,
       valor_unitario_sobretasa, porcentaje_depreciacion, monto_depreciado, valor_unitario_depreciado, valor_area_construida
  FROM ciudad_predio JOIN caracteristica_valorizada v ON predio_expediente_id = modelo AND ano_aplicacion = 2026;

INSERT INTO predio_resumen (predio_expediente_id, sec_ejec, ano_aplicacion, arancel, valor_terreno,
                            valor_terreno_urbano, valor_total_construccion, valor_otras_instalaciones,
                            valor_total_comun, autoavaluo, estado_proceso, fecha_estado_proceso)
SELECT id, sec_ejec, 2026, l.arancel, terreno, terreno, valor_total_construccion, valor_otras_instalaciones,
       valor_total_comun, r.autoavaluo - r.valor_terreno + terreno, 'A', '2026-01-15'
  FROM ciudad_predio JOIN ciudad_lado l USING (cuadra_lado_id)
  JOIN predio_resumen r ON predio_expediente_id = modelo AND ano_aplicacion = 2026
  JOIN predio_expediente USING (predio_expediente_id, sec_ejec),
       LATERAL (SELECT round(l.arancel * area_terreno, 2)) AS valor (terreno);
