-- The assessment of a sworn declaration. The rules are in docs/calculations.md.

DROP SCHEMA IF EXISTS ddjj CASCADE;
CREATE SCHEMA ddjj;

CREATE VIEW ddjj.valor_componente AS
SELECT * FROM valor_unitario_vw WHERE estado = 'A';

CREATE FUNCTION ddjj.valor_terreno(pArancel numeric, pArea numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF pArancel <= 0 THEN
        RAISE 'La ubicación del predio no tiene arancel.' USING ERRCODE = 'VK001';
    ELSIF pArea <= 0 THEN
        RAISE 'El área de terreno debe ser mayor a cero.' USING ERRCODE = 'VK002';
    END IF;
    RETURN round(pArancel * pArea, 2);
END $$;

-- Marks the declaration as being assessed. Its commit does not wait for the disk: the assessment's commit,
-- which does, takes the mark there too, and a server that failed before would leave the declaration as
-- unassessed as the mark says.
CREATE FUNCTION ddjj.marcar_en_proceso(pSecEjec numeric, pPredioExpedienteId numeric, pAnoAplicacion numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('synchronous_commit', 'off', true);
    UPDATE predio_resumen SET estado_proceso = 'P'
     WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
       AND ano_aplicacion = pAnoAplicacion;
END $$;

-- Answers 0 when it left the declaration in status A or R, and 1 when there is nothing to assess.
-- In status R, cod_error holds the cause (the last digit of the SQLSTATE raised), cod_mensa the
-- number of the line at fault or 0, and every computed amount is 0.
CREATE FUNCTION ddjj.generarAutoavaluo(
    OUT vRespuesta1 smallint,
    pSecEjec numeric,
    pPredioExpedienteId numeric,
    pAnoAplicacion numeric,
    INOUT pMensaje text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    vResumen predio_resumen;
    vExpediente predio_expediente;
    vParametros parametro_predial;
    vHayParametros boolean;
    vLinea record;
    vSecuencia numeric;
    vFila caracteristica_valorizada;
    vBruto numeric;
    vValorizadas caracteristica_valorizada[] := '{}';
    vTerreno numeric := 0;
    vConstruccion numeric := 0;
    vAutoavaluo numeric := 0;
    vCausa integer := 0;
BEGIN
    SELECT * INTO vResumen
      FROM predio_resumen
     WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
       AND ano_aplicacion = pAnoAplicacion
       FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        vRespuesta1 := 1;
        pMensaje := format('No existe la declaración jurada %s en el año %s.',
                           pPredioExpedienteId, pAnoAplicacion);
        RETURN;
    END IF;
    SELECT * INTO vExpediente
      FROM predio_expediente
     WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId;
    SELECT * INTO vParametros FROM parametro_predial WHERE ano_aplicacion = pAnoAplicacion;
    vHayParametros := FOUND;

    BEGIN
        vTerreno := ddjj.valor_terreno(vResumen.arancel, vExpediente.area_terreno);
        IF vResumen.valor_otras_instalaciones < 0 THEN
            RAISE 'El valor de otras instalaciones es negativo.' USING ERRCODE = 'VK003';
        ELSIF vResumen.valor_total_comun < 0 THEN
            RAISE 'El valor de las áreas comunes es negativo.' USING ERRCODE = 'VK003';
        END IF;
        -- What every line needs from the tables comes in one query. The checks then go line by line, each in
        -- its order, so that the fault reported is the first one met.
        FOR vLinea IN
            SELECT l.*, u.valor_unitario, d.porcentaje_depreciacion,
                   substring(l.piso_predio FROM '^ *([0-9]+) *$')::integer AS piso
              FROM predio_caracteristica l
             CROSS JOIN LATERAL (
                   -- The active values of its seven letters; NULL when the year and region have none.
                   SELECT sum(CASE WHEN c.letra = (ARRAY[l.categoria_muro_columna, l.categoria_techo,
                                                         l.categoria_piso, l.categoria_puerta_ventana,
                                                         l.categoria_revestimiento, l.categoria_bano,
                                                         l.categoria_electrica]::text[])[c.componente]
                                   THEN c.valor_categoria ELSE 0 END) AS valor_unitario
                     FROM ddjj.valor_componente c
                    WHERE c.ano_aplicacion = pAnoAplicacion AND c.region_natural = l.region_natural) u
              LEFT JOIN LATERAL (
                   -- The first step that reaches the age; when none does, the last one.
                   SELECT t.porcentaje_depreciacion
                     FROM cuadro_depreciacion t
                    WHERE t.ano_aplicacion = pAnoAplicacion
                      AND t.clasificacion_predio = vExpediente.clasificacion_predio
                      AND t.material_predominante = l.material_predominante
                      AND t.estado_conservacion = l.estado_conservacion
                    ORDER BY t.antiguedad < greatest(pAnoAplicacion - l.ano_construccion, 0),
                             abs(t.antiguedad - greatest(pAnoAplicacion - l.ano_construccion, 0))
                    LIMIT 1) d ON true
             WHERE l.sec_ejec = pSecEjec AND l.predio_expediente_id = pPredioExpedienteId
             ORDER BY l.secuencia
        LOOP
            vSecuencia := vLinea.secuencia;
            IF vLinea.material_predominante = 0 THEN
                RAISE 'Falta el material predominante.' USING ERRCODE = 'VK004';
            ELSIF vLinea.estado_conservacion = 0 THEN
                RAISE 'Falta el estado de conservación.' USING ERRCODE = 'VK004';
            ELSIF vLinea.ano_construccion <= 0 THEN
                RAISE 'Falta el año de construcción.' USING ERRCODE = 'VK004';
            ELSIF vLinea.area_construida < 0 THEN
                RAISE 'El área construida es negativa.' USING ERRCODE = 'VK003';
            ELSIF vLinea.valor_unitario IS NULL THEN
                RAISE 'No hay valores unitarios del año % para la región natural %.',
                    pAnoAplicacion, vLinea.region_natural USING ERRCODE = 'VK005';
            ELSIF vLinea.porcentaje_depreciacion IS NULL THEN
                RAISE 'No hay depreciación del año % para la clasificación %, el material % y el estado %.',
                    pAnoAplicacion, vExpediente.clasificacion_predio, vLinea.material_predominante,
                    vLinea.estado_conservacion USING ERRCODE = 'VK006';
            ELSIF NOT vHayParametros THEN
                RAISE 'No se han cargado la UIT y los parámetros del impuesto predial del año %.',
                    pAnoAplicacion USING ERRCODE = 'VK007';
            END IF;

            -- Each figure is rounded to its column before the next is worked out from it.
            vFila := NULL;
            vFila.sec_ejec := vLinea.sec_ejec;
            vFila.predio_expediente_id := vLinea.predio_expediente_id;
            vFila.secuencia := vLinea.secuencia;
            vFila.ano_aplicacion := pAnoAplicacion;
            vFila.antiguedad_construccion := greatest(pAnoAplicacion - vLinea.ano_construccion, 0);
            vFila.valor_unitario := vLinea.valor_unitario;
            vFila.porcentaje_depreciacion := vLinea.porcentaje_depreciacion;
            vFila.valor_unitario_sobretasa := 0;
            IF vLinea.piso >= vParametros.incremento_desde_piso THEN
                vFila.valor_unitario_sobretasa :=
                    round(vFila.valor_unitario * vParametros.incremento_porcentaje / 100, 2);
            END IF;
            vBruto := vFila.valor_unitario + vFila.valor_unitario_sobretasa;
            vFila.monto_depreciado := round(vBruto * vFila.porcentaje_depreciacion / 100, 2);
            vFila.valor_unitario_depreciado := vBruto - vFila.monto_depreciado;
            vFila.valor_area_construida := round(vFila.valor_unitario_depreciado * vLinea.area_construida, 2);
            vValorizadas := vValorizadas || vFila;
            vConstruccion := vConstruccion + vFila.valor_area_construida;
        END LOOP;
        vAutoavaluo := round(vTerreno + vConstruccion + vResumen.valor_otras_instalaciones
                             + vResumen.valor_total_comun, 2);
        pMensaje := 'Autoavalúo generado correctamente.';
    EXCEPTION WHEN SQLSTATE 'VK000' THEN
        vCausa := right(SQLSTATE, 2);
        vValorizadas := '{}';
        vTerreno := 0;
        vConstruccion := 0;
        pMensaje := concat('Autoavalúo no generado. ', 'Línea ' || vSecuencia || ': ', SQLERRM);
    END;

    -- Every line gets its row, in status R too, so that no earlier figure stays on the screen. A row that
    -- already holds its figures is left alone, and so are the line and the summary that it refers to.
    DELETE FROM caracteristica_valorizada c
     WHERE c.sec_ejec = pSecEjec AND c.predio_expediente_id = pPredioExpedienteId
       AND c.ano_aplicacion = pAnoAplicacion
       AND NOT EXISTS (SELECT FROM predio_caracteristica l
                        WHERE l.sec_ejec = c.sec_ejec AND l.predio_expediente_id = c.predio_expediente_id
                          AND l.secuencia = c.secuencia);
    WITH valorizadas AS (
        SELECT l.sec_ejec, l.predio_expediente_id, pAnoAplicacion AS ano_aplicacion, l.secuencia,
               coalesce(v.antiguedad_construccion, 0) AS antiguedad_construccion,
               coalesce(v.valor_unitario, 0) AS valor_unitario,
               coalesce(v.valor_unitario_sobretasa, 0) AS valor_unitario_sobretasa,
               coalesce(v.porcentaje_depreciacion, 0) AS porcentaje_depreciacion,
               coalesce(v.monto_depreciado, 0) AS monto_depreciado,
               coalesce(v.valor_unitario_depreciado, 0) AS valor_unitario_depreciado,
               coalesce(v.valor_area_construida, 0) AS valor_area_construida
          FROM predio_caracteristica l
          LEFT JOIN unnest(vValorizadas) v USING (secuencia)
         WHERE l.sec_ejec = pSecEjec AND l.predio_expediente_id = pPredioExpedienteId
    ), cambiadas AS (
        UPDATE caracteristica_valorizada c
           SET (antiguedad_construccion, valor_unitario, valor_unitario_sobretasa, porcentaje_depreciacion,
                monto_depreciado, valor_unitario_depreciado, valor_area_construida)
             = (n.antiguedad_construccion, n.valor_unitario, n.valor_unitario_sobretasa,
                n.porcentaje_depreciacion, n.monto_depreciado, n.valor_unitario_depreciado,
                n.valor_area_construida)
          FROM valorizadas n
         WHERE c.sec_ejec = n.sec_ejec AND c.predio_expediente_id = n.predio_expediente_id
           AND c.ano_aplicacion = n.ano_aplicacion AND c.secuencia = n.secuencia
           AND (c.antiguedad_construccion, c.valor_unitario, c.valor_unitario_sobretasa,
                c.porcentaje_depreciacion, c.monto_depreciado, c.valor_unitario_depreciado,
                c.valor_area_construida)
               IS DISTINCT FROM
               (n.antiguedad_construccion, n.valor_unitario, n.valor_unitario_sobretasa,
                n.porcentaje_depreciacion, n.monto_depreciado, n.valor_unitario_depreciado,
                n.valor_area_construida)
    )
    INSERT INTO caracteristica_valorizada (
        sec_ejec, predio_expediente_id, ano_aplicacion, secuencia, antiguedad_construccion,
        valor_unitario, valor_unitario_sobretasa, porcentaje_depreciacion, monto_depreciado,
        valor_unitario_depreciado, valor_area_construida)
    SELECT sec_ejec, predio_expediente_id, ano_aplicacion, secuencia, antiguedad_construccion,
           valor_unitario, valor_unitario_sobretasa, porcentaje_depreciacion, monto_depreciado,
           valor_unitario_depreciado, valor_area_construida
      FROM valorizadas
        ON CONFLICT DO NOTHING;

    UPDATE predio_resumen
       SET valor_terreno_urbano = vTerreno,
           valor_terreno = vTerreno,
           valor_total_construccion = vConstruccion,
           autoavaluo = vAutoavaluo,
           estado_proceso = CASE vCausa WHEN 0 THEN 'A' ELSE 'R' END,
           fecha_estado_proceso = util.hoy(),
           cod_error = vCausa,
           cod_mensa = CASE vCausa WHEN 0 THEN 0 ELSE coalesce(vSecuencia, 0) END
     WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
       AND ano_aplicacion = pAnoAplicacion;
    vRespuesta1 := 0;
END $$;
