-- Names as a Spanish reader finds and orders them.
--
-- Both extensions are trusted, so the database's owner creates them without a superuser.

CREATE EXTENSION IF NOT EXISTS unaccent SCHEMA public;
CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public;

-- A name as it is searched: without accents, tildes or case, so that "chavez" finds CHÁVEZ. Fixed to
-- its dictionary, so that it may be indexed; % and _ go through as they came.
CREATE FUNCTION public.nombre_buscado(nombre text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN upper(public.unaccent('public.unaccent'::regdictionary, nombre));

-- The order of names: CÁRDENAS, CHÁVEZ, CLÍNICA; PEÑA before PESQUERA. Codes keep the database's own.
CREATE COLLATION public.espanol (provider = icu, locale = 'es-PE');

-- A search for three letters or more reads the trigrams. One of fewer has none to read, and reads this
-- whole index instead of the table, finding the folded names stored rather than folding each again.
CREATE INDEX persona_nombre_buscado_trgm
    ON persona USING gin (nombre_buscado(apellido_paterno) gin_trgm_ops,
                          nombre_buscado(apellido_materno) gin_trgm_ops,
                          nombre_buscado(nombre) gin_trgm_ops);
CREATE INDEX persona_nombre_buscado_idx
    ON persona (nombre_buscado(apellido_paterno), nombre_buscado(apellido_materno), nombre_buscado(nombre))
    INCLUDE (tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre);
