-- The scale has been the same in every year shipped.
INSERT INTO escala_predial (ano_aplicacion, desde_uit, porcentaje)
SELECT ano_aplicacion, desde_uit, porcentaje
  FROM parametro_predial, (VALUES (0, 0.2), (15, 0.6), (60, 1.0)) AS tramo (desde_uit, porcentaje);
