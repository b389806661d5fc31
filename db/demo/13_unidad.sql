-- The demo municipality. Its district, like all its people and streets, is invented.

SELECT instalacion.crear_unidad(100001, 'MUNICIPALIDAD DISTRITAL DE VILLA SERENA', '150590', 2021);

INSERT INTO ano_aplicacion SELECT generate_series(2022, 2026);
