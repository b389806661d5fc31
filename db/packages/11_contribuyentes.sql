-- A taxpayer with the person's names, and the fiscal domicile as one line.
DROP VIEW IF EXISTS persona_municipio_vw CASCADE;
CREATE VIEW persona_municipio_vw AS
SELECT pm.persona_municipio_id, pm.sec_ejec, pm.tipo_doc, pm.num_doc,
       p.apellido_paterno, p.apellido_materno, p.nombre,
       -- Where the address has no parts, it is the free text of the older screen. A missing part
       -- takes its label with it, as || yields NULL.
       CASE WHEN pm.nombre_habilitacion IS NULL THEN btrim(pm.domicilio)
            ELSE concat_ws(' ', tv.descripcion, pm.nombre_via, pm.numero_direccion,
                           'ALT. ' || pm.numero_alterno, 'BLOCK ' || pm.block,
                           'DPTO. ' || pm.numero_departamento, 'INT. ' || pm.interior, 'LOTE ' || pm.lote,
                           -- Type 99 says that there is no development.
                           CASE WHEN pm.tipo_habilitacion <> 99
                                THEN concat_ws(' ', '-', th.descripcion, pm.nombre_habilitacion) END)
       END::varchar(250) AS domicilio,
       pm.departamento, pm.provincia, pm.distrito, pm.es_foraneo,
       pm.email, pm.telefono, pm.casilla_postal,
       pm.es_pensionista AS es_exonerado, pm.es_inafecto,
       pm.base_legal, pm.resolucion, pm.resolucion_fecha, pm.fecha_inicio,
       pm.expediente_administrativo, pm.expediente_fecha, pm.remuneracion_pensionista
  FROM persona_municipio pm
  JOIN persona p USING (tipo_doc, num_doc)
  LEFT JOIN tipo_via tv USING (tipo_via)
  LEFT JOIN tipo_habilitacion th USING (tipo_habilitacion);
