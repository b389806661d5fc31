SELECT setval('cuadra_lado_seq', max(cuadra_lado_id)) FROM ciudad_lado;

SELECT setval('persona_municipio_seq', max(titular)), setval('predio_seq', max(id)),
       setval('predio_expediente_seq', max(id))
  FROM ciudad_predio;
