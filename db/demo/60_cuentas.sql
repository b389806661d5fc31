-- The assessments and accounts of the demo, made by the packages on fixed days.

CREATE PROCEDURE pg_temp.hoy_es(fecha date) LANGUAGE sql AS $$
    SELECT set_config('vask.hoy', fecha::text, true)
$$;

-- The declarations of properties 23, 26 and 37 still wait for their assessment.
UPDATE predio_resumen SET estado_proceso = 'N'
 WHERE predio_expediente_id IN (SELECT predio_expediente_id FROM predio_expediente WHERE predio_id IN (23, 26, 37));

-- That of property 39 lacks a material, and so ends in status R.
UPDATE predio_caracteristica SET material_predominante = 0
 WHERE predio_expediente_id IN (SELECT predio_expediente_id FROM predio_expediente WHERE predio_id = 39);

DO $$
DECLARE
    resumen predio_resumen;
BEGIN
    FOR resumen IN SELECT * FROM predio_resumen WHERE estado_proceso = 'P' ORDER BY predio_expediente_id LOOP
        CALL pg_temp.hoy_es(resumen.fecha_estado_proceso);
        PERFORM ddjj.generarAutoavaluo(resumen.sec_ejec, resumen.predio_expediente_id, resumen.ano_aplicacion);
    END LOOP;
END
$$;

CREATE PROCEDURE pg_temp.emitir(fecha date, VARIADIC titulares integer[]) LANGUAGE plpgsql AS $$
DECLARE
    periodo CONSTANT integer := extract(year FROM fecha);
    titular integer;
    salida  record;
BEGIN
    CALL pg_temp.hoy_es(fecha);
    UPDATE predio_anual SET estado_proceso = 'P'
     WHERE ano_aplicacion = periodo
       AND predio_id IN (SELECT predio_id FROM predio_propietario WHERE propietario_id = ANY (titulares));
    FOREACH titular IN ARRAY titulares LOOP
        salida := ctacte.generarctacte(100001, periodo, titular, 1);
        ASSERT salida.vRespuesta1 = 0, salida.pMensaje;
    END LOOP;
END
$$;

CALL pg_temp.emitir('2025-02-25', 1, 3, 4, 7, 8, 17, 18, 23, 30, 31, 37, 38);

-- Taxpayers 19, 24, 27, 32 and 40 have an assessed declaration of 2026, and no account yet.
CALL pg_temp.emitir('2026-02-17', 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 25, 28,
                    30, 31, 33, 34, 35, 36, 37, 39);

DROP PROCEDURE pg_temp.emitir;
