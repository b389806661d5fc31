-- A declaration in a year, with its assessed value and its property's location.
-- The names are subqueries for the reason given at predio_ubicacion_vw.
DROP VIEW IF EXISTS predio_exp_resumen_ubica_vw CASCADE;
CREATE VIEW predio_exp_resumen_ubica_vw AS
SELECT e.sec_ejec, r.ano_aplicacion, e.predio_expediente_id, e.predio_id,
       e.estado AS estado_pexpediente, e.tipo_doc_representante, e.num_doc_representante,
       r.autoavaluo, r.estado_proceso,
       (SELECT th.descripcion FROM habilitacion h JOIN tipo_habilitacion th USING (tipo_habilitacion)
         WHERE h.sec_ejec = cl.sec_ejec AND h.habilitacion = cl.habilitacion) AS tipo_habilitacion_descripcion,
       (SELECT h.nombre FROM habilitacion h
         WHERE h.sec_ejec = cl.sec_ejec AND h.habilitacion = cl.habilitacion) AS habilitacion_nombre,
       (SELECT tv.descripcion FROM via v JOIN tipo_via tv USING (tipo_via)
         WHERE v.sec_ejec = cl.sec_ejec AND v.via = cl.via) AS tipo_via_descripcion,
       (SELECT v.nombre FROM via v WHERE v.sec_ejec = cl.sec_ejec AND v.via = cl.via) AS via_nombre,
       cl.manzana_urbana, u.numero_direccion, u.numero_alterno, u.block,
       p.numero_departamento, p.interior, u.lote, u.km
  FROM predio_expediente e
  JOIN predio_resumen r USING (predio_expediente_id, sec_ejec)
  JOIN predio p USING (predio_id, sec_ejec)
  JOIN predio_ubicacion u USING (predio_ubicacion_id, sec_ejec)
  JOIN cuadra_lado cl USING (cuadra_lado_id, sec_ejec);

-- A property enters a year with its first summary.
CREATE OR REPLACE FUNCTION crear_predio_anual() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO predio_anual (predio_id, ano_aplicacion, sec_ejec)
    SELECT e.predio_id, NEW.ano_aplicacion, NEW.sec_ejec
      FROM predio_expediente e
     WHERE e.predio_expediente_id = NEW.predio_expediente_id AND e.sec_ejec = NEW.sec_ejec
        ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER crear_predio_anual AFTER INSERT ON predio_resumen
    FOR EACH ROW EXECUTE FUNCTION crear_predio_anual();

-- The titular or the spouse of a declaration, as the printed forms identify them.
DROP VIEW IF EXISTS declarante_vw CASCADE;
CREATE VIEW declarante_vw AS
SELECT l.*, p.tipo_doc, p.num_doc, p.apellido_paterno, p.apellido_materno, p.nombre,
       concat(rtrim(p.apellido_paterno), ' ', rtrim(p.apellido_materno)) AS apellidos,
       p.es_inafecto, p.es_exonerado, p.base_legal, p.resolucion, p.resolucion_fecha, p.fecha_inicio,
       p.expediente_administrativo, p.expediente_fecha, p.remuneracion_pensionista,
       -- Looked up only for the few with a regime, since a blank one finds nothing anyway.
       CASE WHEN nullif(rtrim(p.base_legal), '') IS NOT NULL
            THEN (SELECT descripcion FROM codigo_general_det
                   WHERE codigo = 'REGIMEN_PENSIONARIO' AND starts_with(codigo_det, rtrim(p.base_legal))
                   ORDER BY codigo_det LIMIT 1) END AS descripcion_base_legal
  FROM predio_expediente_propietario l
  JOIN persona_municipio_vw p ON (p.persona_municipio_id, p.sec_ejec) = (l.propietario_id, l.sec_ejec);
