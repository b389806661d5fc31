-- Views of the unit building values.

-- The unit values of the seven components, numbered in the order of a line's letters.
DROP VIEW IF EXISTS valor_unitario_vw CASCADE;
CREATE VIEW valor_unitario_vw AS
SELECT *
  FROM (SELECT 1, ano_aplicacion, region_natural, categoria_muro_columna, valor_categoria, estado, es_muestra
          FROM categoria_muro_aplicacion
        UNION ALL
        SELECT 2, ano_aplicacion, region_natural, categoria_techo, valor_categoria, estado, es_muestra
          FROM categoria_techo_aplicacion
        UNION ALL
        SELECT 3, ano_aplicacion, region_natural, categoria_piso, valor_categoria, estado, es_muestra
          FROM categoria_piso_aplicacion
        UNION ALL
        SELECT 4, ano_aplicacion, region_natural, categoria_puerta_ventana, valor_categoria, estado, es_muestra
          FROM categoria_puerta_aplicacion
        UNION ALL
        SELECT 5, ano_aplicacion, region_natural, categoria_revestimiento, valor_categoria, estado, es_muestra
          FROM categoria_revestimiento_aplica
        UNION ALL
        SELECT 6, ano_aplicacion, region_natural, categoria_bano, valor_categoria, estado, es_muestra
          FROM categoria_bano_aplicacion
        UNION ALL
        SELECT 7, ano_aplicacion, region_natural, categoria_electrica, valor_categoria, estado, es_muestra
          FROM categoria_electrica_aplicacion
       ) AS valor (componente, ano_aplicacion, region_natural, letra, valor_categoria, estado, es_muestra);

-- The same as it is published: a row for each letter, for each unit's natural region.
CREATE VIEW categoria_vw AS
SELECT e.sec_ejec, v.ano_aplicacion, v.region_natural, v.letra,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 1), 0) AS muro,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 2), 0) AS techo,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 3), 0) AS piso,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 4), 0) AS puerta,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 5), 0) AS revestimiento,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 6), 0) AS bano,
       coalesce(max(valor_categoria) FILTER (WHERE componente = 7), 0) AS electrica,
       bool_or(es_muestra) AS es_muestra
  FROM entidad_estado e
  JOIN distrito d USING (departamento, provincia, distrito)
  JOIN valor_unitario_vw v USING (region_natural)
 GROUP BY e.sec_ejec, v.ano_aplicacion, v.region_natural, v.letra;
