-- What a connection needs: its date, its work table and the lock on the declaration it shows.
--
-- In every package, a refusal that a clerk should read is raised with an SQLSTATE of class VK. The
-- procedures that screens call catch that class, which also undoes their writes, and hand the text
-- back; any other error reaches the caller as it is.

DROP SCHEMA IF EXISTS util CASCADE;
CREATE SCHEMA util;

-- The setting vask.hoy lets tests and the demo choose the day.
CREATE FUNCTION util.hoy() RETURNS date
LANGUAGE sql STABLE
RETURN coalesce(nullif(current_setting('vask.hoy', true), '')::date, current_date);

-- Run after connecting. Running it again does no harm.
CREATE FUNCTION util.abrir_sesion() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF to_regclass('pg_temp.tmp_cta_cte') IS NOT NULL THEN
        RETURN;
    END IF;
    CREATE TEMP TABLE tmp_cta_cte (
        sec_ejec            numeric(6),
        tributo             numeric(6),
        cta_cte_renta_id    numeric(10),
        cuota               numeric(2),
        importe_cuota       numeric(18,2),
        importe_tim         numeric(18,2),
        importe_ipm         numeric(18,2),
        amnistiable         varchar(1),  -- S when the discount comes from an amnesty
        amnistiadora        varchar(1),  -- always N
        fecha_vencimiento   date,
        ano_aplicacion      numeric(4),
        propietario_id      numeric(10),
        importe_descuento   numeric(18,2),
        descripcion_tributo varchar(150),
        situacion           varchar(1),  -- P pending, C settled
        pago_a_cuenta       numeric(18,2)
    );
END $$;

-- The offset keeps declarations clear of other advisory locks.
CREATE FUNCTION util.clave_expediente(pPredioExpedienteId numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE
RETURN (x'44444A4A'::bigint << 32) + pPredioExpedienteId::bigint;

-- The server process that holds the declaration, or NULL. Asking by trying the lock would, for an
-- instant, refuse a clerk who is really opening it.
CREATE FUNCTION util.poseedor_expediente(pPredioExpedienteId numeric) RETURNS integer
LANGUAGE plpgsql AS $$  -- which keeps its plan: every write of a declaration asks
BEGIN
    RETURN (SELECT pid
              FROM pg_locks
             WHERE locktype = 'advisory' AND granted AND objsubid = 1
               AND database = (SELECT oid FROM pg_database WHERE datname = current_database())
               AND (classid::bigint << 32) | objid::bigint = util.clave_expediente(pPredioExpedienteId)
             LIMIT 1);
END $$;

-- False when another connection holds it. However often it is taken, one release frees it.
CREATE FUNCTION util.tomar_expediente(pPredioExpedienteId numeric) RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
    IF util.poseedor_expediente(pPredioExpedienteId) = pg_backend_pid() THEN
        RETURN true;
    END IF;
    RETURN pg_try_advisory_lock(util.clave_expediente(pPredioExpedienteId));
END $$;

-- The version of a declaration's summary in a year: every write of a declaration rewrites it, and xmin names
-- the transaction that did. NULL while nothing is stored. A function, so that the plan is made once.
CREATE FUNCTION util.version_expediente(pSecEjec numeric, pPredioExpedienteId numeric, pAnoAplicacion numeric)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT xmin::text
              FROM predio_resumen
             WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
               AND ano_aplicacion = pAnoAplicacion);
END $$;

-- Takes the declaration and, when it is held, answers its version, read after the lock so that no write of
-- the one who held it before is missed.
CREATE FUNCTION util.tomar_version_expediente(
    pSecEjec numeric, pPredioExpedienteId numeric, pAnoAplicacion numeric, OUT tomado boolean, OUT version text)
LANGUAGE plpgsql AS $$
BEGIN
    tomado := util.tomar_expediente(pPredioExpedienteId);
    IF tomado THEN
        version := util.version_expediente(pSecEjec, pPredioExpedienteId, pAnoAplicacion);
    END IF;
END $$;

CREATE FUNCTION util.soltar_expediente(pPredioExpedienteId numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF util.poseedor_expediente(pPredioExpedienteId) = pg_backend_pid() THEN
        PERFORM pg_advisory_unlock(util.clave_expediente(pPredioExpedienteId));
    END IF;
END $$;

-- Answers 1 when another connection holds the declaration. It neither waits nor locks. Declaration
-- ids are unique across units, so the unit plays no part.
CREATE FUNCTION util.bloqueaPredioExpediente(
    OUT vRespuesta1 smallint,
    pSecEjec numeric,
    pPredioExpedienteId numeric,
    INOUT pMensaje text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF util.poseedor_expediente(pPredioExpedienteId) <> pg_backend_pid() THEN
        vRespuesta1 := 1;
        pMensaje := 'La declaración jurada se encuentra en uso por otro usuario.';
    ELSE
        vRespuesta1 := 0;
        pMensaje := NULL;
    END IF;
END $$;

-- A year without its own figures is refused: another year's are never a stand-in.
CREATE FUNCTION util.parametros(pAno numeric) RETURNS parametro_predial
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vParametros parametro_predial;
BEGIN
    SELECT * INTO vParametros FROM parametro_predial WHERE ano_aplicacion = pAno;
    IF NOT FOUND THEN
        RAISE 'No se han cargado la UIT y los parámetros del impuesto predial del año %.', pAno
            USING ERRCODE = 'VK007';
    END IF;
    RETURN vParametros;
END $$;
