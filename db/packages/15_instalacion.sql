CREATE SCHEMA IF NOT EXISTS instalacion;

-- Sets up an empty unit, ready for its first user. p_ubigeo is the six-digit code of its district
-- (department, province, district), and p_ano its first year of operation.
CREATE OR REPLACE FUNCTION instalacion.crear_unidad(p_sec_ejec numeric, p_nombre text, p_ubigeo text, p_ano numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    sede distrito;
BEGIN
    IF EXISTS (SELECT FROM entidad_estado WHERE sec_ejec = p_sec_ejec) THEN
        RAISE EXCEPTION 'La unidad ejecutora % ya existe', p_sec_ejec;
    END IF;

    SELECT * INTO sede FROM distrito d WHERE concat(d.departamento, d.provincia, d.distrito) = p_ubigeo;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'El distrito % no existe: cargue primero la geografía', p_ubigeo;
    ELSIF sede.region_natural IS NULL THEN
        RAISE EXCEPTION 'El distrito % no tiene región natural', p_ubigeo;
    END IF;

    INSERT INTO entidad_estado (sec_ejec, nombre, departamento, provincia, distrito)
    VALUES (p_sec_ejec, p_nombre, sede.departamento, sede.provincia, sede.distrito);
    INSERT INTO par_ope_rentas (sec_ejec, ano_inicio_operacion) VALUES (p_sec_ejec, p_ano);
    INSERT INTO ano_aplicacion VALUES (p_ano) ON CONFLICT DO NOTHING;

    -- A norm can name only a tribute that has some period, so the first one cannot come from a norm.
    INSERT INTO tributo (sec_ejec, tributo, nombre) VALUES (p_sec_ejec, 1, 'IMPUESTO PREDIAL');
    INSERT INTO tributo_periodo (sec_ejec, tributo, ano_aplicacion) VALUES (p_sec_ejec, 1, p_ano);
END
$$;
