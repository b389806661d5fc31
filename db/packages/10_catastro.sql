-- Views of the cadastre. Each is dropped first, so that its columns may change.

-- A block side with its street.
DROP VIEW IF EXISTS cuadra_lado_via_vw CASCADE;
CREATE VIEW cuadra_lado_via_vw AS
SELECT cl.cuadra_lado_id, cl.sec_ejec, cl.habilitacion, cl.via,
       v.nombre, tv.descripcion AS descripcion_tipo_via,
       cl.manzana_urbana, cl.cuadra, cl.lado
  FROM cuadra_lado cl
  JOIN via v USING (sec_ejec, via)
  JOIN tipo_via tv USING (tipo_via);

-- The developments that have block sides.
DROP VIEW IF EXISTS habilitacion_con_cuadra_l_vw CASCADE;
CREATE VIEW habilitacion_con_cuadra_l_vw AS
SELECT h.sec_ejec, h.habilitacion,
       h.nombre AS nombre_habilitacion, th.descripcion AS nombre_tipo_habilitacion
  FROM habilitacion h
  JOIN tipo_habilitacion th USING (tipo_habilitacion)
 WHERE EXISTS (SELECT FROM cuadra_lado cl WHERE cl.sec_ejec = h.sec_ejec AND cl.habilitacion = h.habilitacion);

-- A cadastral link, with every name of its block side.
--
-- The names are subqueries, so that a query that looks for a few links is planned in no time: the foreign
-- keys make sure that each of them is there, as the joins would.
DROP VIEW IF EXISTS cuadra_lado_catastro_vw CASCADE;
CREATE VIEW cuadra_lado_catastro_vw AS
SELECT cl.cuadra_lado_id, cl.sec_ejec,
       cl.via, v.nombre AS via_nombre, v.tipo_via,
       (SELECT tv.descripcion FROM tipo_via tv WHERE tv.tipo_via = v.tipo_via) AS tipo_via_descripcion,
       cl.lado, cl.cuadra,
       cl.habilitacion, h.nombre AS habilitacion_nombre, h.tipo_habilitacion,
       (SELECT th.descripcion FROM tipo_habilitacion th
         WHERE th.tipo_habilitacion = h.tipo_habilitacion) AS tipo_habilitacion_descripcion,
       cl.manzana_urbana, cl.es_formal,
       c.sector_catastral,
       (SELECT s.descripcion FROM sector_catastral s
         WHERE (s.sec_ejec, s.sector_catastral) = (c.sec_ejec, c.sector_catastral)) AS sector_descripcion,
       c.manzana_catastral,
       (SELECT m.descripcion FROM manzana_catastral m
         WHERE (m.sec_ejec, m.sector_catastral, m.manzana_catastral)
             = (c.sec_ejec, c.sector_catastral, c.manzana_catastral)) AS manzana_descripcion
  FROM cuadra_lado cl
  JOIN cuadra_lado_catastro c USING (cuadra_lado_id, sec_ejec)
  JOIN via v USING (sec_ejec, via)
  JOIN habilitacion h USING (sec_ejec, habilitacion);

-- A property with its location and every name.
--
-- Some names are subqueries on purpose. The planner reorders at most eight tables; in a query that
-- had more, it would build the view for the whole unit before looking for a few rows in it.
DROP VIEW IF EXISTS predio_ubicacion_vw CASCADE;
CREATE VIEW predio_ubicacion_vw AS
SELECT p.sec_ejec, p.predio_id, p.predio_ubicacion_id, u.cuadra_lado_id,
       concat(to_char(u.sector_catastral, 'FM00'), to_char(u.manzana_catastral, 'FM00'),
              to_char(u.secuencia_catastral, 'FM0000'))::varchar(8) AS cod_predio,
       cl.habilitacion, h.nombre AS habilitacion_nombre, h.tipo_habilitacion,
       (SELECT t.descripcion FROM tipo_habilitacion t
         WHERE t.tipo_habilitacion = h.tipo_habilitacion) AS tipo_habilitacion_descripcion,
       cl.via, v.nombre AS via_nombre, v.tipo_via,
       (SELECT t.descripcion FROM tipo_via t WHERE t.tipo_via = v.tipo_via) AS tipo_via_descripcion,
       cl.manzana_urbana, cl.cuadra, cl.lado, cl.es_formal,
       u.block, u.lote, u.numero_direccion, u.numero_alterno, u.km, p.numero_departamento, p.interior,
       u.sector_catastral,
       (SELECT s.descripcion FROM sector_catastral s
         WHERE (s.sec_ejec, s.sector_catastral) = (u.sec_ejec, u.sector_catastral)) AS sector_descripcion,
       u.manzana_catastral,
       (SELECT m.descripcion FROM manzana_catastral m
         WHERE (m.sec_ejec, m.sector_catastral, m.manzana_catastral)
             = (u.sec_ejec, u.sector_catastral, u.manzana_catastral)) AS manzana_descripcion,
       u.secuencia_catastral,
       p.grupo, p.sub_grupo, p.uso_predio, p.propietario_id, p.es_inafecto, p.estado
  FROM predio p
  JOIN predio_ubicacion u USING (predio_ubicacion_id, sec_ejec)
  JOIN cuadra_lado cl USING (cuadra_lado_id, sec_ejec)
  JOIN habilitacion h USING (sec_ejec, habilitacion)
  JOIN via v USING (sec_ejec, via);
