-- Valuation tables that came as samples rather than from the office's own published figures. The
-- screens and listings warn while any such row is in use. A row that is loaded or changed is the
-- office's own from then on.

CREATE FUNCTION deja_de_ser_muestra() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF (to_jsonb(NEW) - 'es_muestra') IS DISTINCT FROM (to_jsonb(OLD) - 'es_muestra') THEN
        NEW.es_muestra := false;
    END IF;
    RETURN NEW;
END $$;

DO $$
DECLARE
    tabla text;
BEGIN
    FOREACH tabla IN ARRAY ARRAY['categoria_muro_aplicacion', 'categoria_techo_aplicacion',
                                 'categoria_piso_aplicacion', 'categoria_puerta_aplicacion',
                                 'categoria_revestimiento_aplica', 'categoria_bano_aplicacion',
                                 'categoria_electrica_aplicacion', 'cuadro_depreciacion'] LOOP
        EXECUTE format('ALTER TABLE %I ADD COLUMN es_muestra boolean NOT NULL DEFAULT false', tabla);
        EXECUTE format('CREATE TRIGGER deja_de_ser_muestra BEFORE UPDATE ON %I FOR EACH ROW '
                       'EXECUTE FUNCTION deja_de_ser_muestra()', tabla);
    END LOOP;
END $$;
