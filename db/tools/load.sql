-- Loads the CSV on psql's standard input into :table. :columns lists the file's columns, and
-- :update says whether a line may change the stored row with its key. Prints the number of rows.
--
-- A plain COPY checks foreign keys only at its end, when it no longer knows the line. So the file
-- is copied to a staging table, whose trigger inserts each row while its line is still current.

SELECT :'table'::regclass AS target \gset

CREATE TEMP TABLE carga ON COMMIT DROP AS SELECT :columns FROM :target WITH NO DATA;

\set on_conflict ''
\if :update
    -- The key is repeated on the staging table, so that the file can't name one row twice.
    SELECT pg_get_constraintdef(oid) AS primary_key,
           format('ON CONFLICT ON CONSTRAINT %I DO UPDATE SET (%s) = ROW(excluded.%s)',
                  conname, :'columns', replace(:'columns', ',', ', excluded.')) AS on_conflict
      FROM pg_constraint
     WHERE conrelid = :'target'::regclass AND contype = 'p' \gset
    ALTER TABLE carga ADD :primary_key;
\endif

SELECT format('BEGIN INSERT INTO %s (%s) SELECT NEW.* %s; RETURN NEW; END',
              :'target', :'columns', :'on_conflict') AS body \gset
CREATE FUNCTION pg_temp.cargar_fila() RETURNS trigger LANGUAGE plpgsql AS :'body';
CREATE TRIGGER cargar_fila BEFORE INSERT ON carga FOR EACH ROW EXECUTE FUNCTION pg_temp.cargar_fila();

\copy carga FROM pstdin (FORMAT csv, HEADER)

SELECT count(*) FROM carga;
