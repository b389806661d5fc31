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

CREATE FUNCTION ddjj.valor_unitario(pLinea predio_caracteristica, pAno numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vLetras text[] := ARRAY[pLinea.categoria_muro_columna, pLinea.categoria_techo, pLinea.categoria_piso,
                            pLinea.categoria_puerta_ventana, pLinea.categoria_revestimiento,
                            pLinea.categoria_bano, pLinea.categoria_electrica];
    vValor numeric;
BEGIN
    SELECT sum(CASE WHEN letra = vLetras[componente] THEN valor_categoria ELSE 0 END) INTO vValor
      FROM ddjj.valor_componente
     WHERE ano_aplicacion = pAno AND region_natural = pLinea.region_natural;
    IF vValor IS NULL THEN
        RAISE 'No hay valores unitarios del año % para la región natural %.', pAno, pLinea.region_natural
            USING ERRCODE = 'VK005';
    END IF;
    RETURN vValor;
END $$;

CREATE FUNCTION ddjj.incremento(pValorUnitario numeric, pPiso text, pAno numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vParametros parametro_predial := util.parametros(pAno);
    vPiso integer := substring(pPiso FROM '^ *([0-9]+) *$');
BEGIN
    IF vPiso >= vParametros.incremento_desde_piso THEN
        RETURN round(pValorUnitario * vParametros.incremento_porcentaje / 100, 2);
    END IF;
    RETURN 0;
END $$;

CREATE FUNCTION ddjj.porcentaje_depreciacion(
    pAno numeric, pClasificacion numeric, pMaterial numeric, pEstado numeric, pAntiguedad numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vPorcentaje numeric;
BEGIN
    -- The first step that reaches the age; when none does, the last one.
    SELECT porcentaje_depreciacion INTO vPorcentaje
      FROM cuadro_depreciacion
     WHERE ano_aplicacion = pAno AND clasificacion_predio = pClasificacion
       AND material_predominante = pMaterial AND estado_conservacion = pEstado
     ORDER BY antiguedad < pAntiguedad, abs(antiguedad - pAntiguedad)
     LIMIT 1;
    IF NOT FOUND THEN
        RAISE 'No hay depreciación del año % para la clasificación %, el material % y el estado %.',
            pAno, pClasificacion, pMaterial, pEstado USING ERRCODE = 'VK006';
    END IF;
    RETURN vPorcentaje;
END $$;

CREATE FUNCTION ddjj.valorizar_linea(pLinea predio_caracteristica, pClasificacion numeric, pAno numeric)
RETURNS caracteristica_valorizada
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v caracteristica_valorizada;
    vBruto numeric;
BEGIN
    IF pLinea.material_predominante = 0 THEN
        RAISE 'Falta el material predominante.' USING ERRCODE = 'VK004';
    ELSIF pLinea.estado_conservacion = 0 THEN
        RAISE 'Falta el estado de conservación.' USING ERRCODE = 'VK004';
    ELSIF pLinea.ano_construccion <= 0 THEN
        RAISE 'Falta el año de construcción.' USING ERRCODE = 'VK004';
    ELSIF pLinea.area_construida < 0 THEN
        RAISE 'El área construida es negativa.' USING ERRCODE = 'VK003';
    END IF;

    v.sec_ejec := pLinea.sec_ejec;
    v.predio_expediente_id := pLinea.predio_expediente_id;
    v.secuencia := pLinea.secuencia;
    v.ano_aplicacion := pAno;
    v.antiguedad_construccion := greatest(pAno - pLinea.ano_construccion, 0);
    v.valor_unitario := ddjj.valor_unitario(pLinea, pAno);
    v.porcentaje_depreciacion := ddjj.porcentaje_depreciacion(
        pAno, pClasificacion, pLinea.material_predominante, pLinea.estado_conservacion,
        v.antiguedad_construccion);
    v.valor_unitario_sobretasa := ddjj.incremento(v.valor_unitario, pLinea.piso_predio, pAno);
    vBruto := v.valor_unitario + v.valor_unitario_sobretasa;
    v.monto_depreciado := round(vBruto * v.porcentaje_depreciacion / 100, 2);
    v.valor_unitario_depreciado := vBruto - v.monto_depreciado;
    v.valor_area_construida := round(v.valor_unitario_depreciado * pLinea.area_construida, 2);
    RETURN v;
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
    vLinea predio_caracteristica;
    vValorizada caracteristica_valorizada;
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

    BEGIN
        vTerreno := ddjj.valor_terreno(vResumen.arancel, vExpediente.area_terreno);
        IF vResumen.valor_otras_instalaciones < 0 THEN
            RAISE 'El valor de otras instalaciones es negativo.' USING ERRCODE = 'VK003';
        ELSIF vResumen.valor_total_comun < 0 THEN
            RAISE 'El valor de las áreas comunes es negativo.' USING ERRCODE = 'VK003';
        END IF;
        FOR vLinea IN
            SELECT * FROM predio_caracteristica
             WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
             ORDER BY secuencia
        LOOP
            vValorizada := ddjj.valorizar_linea(vLinea, vExpediente.clasificacion_predio, pAnoAplicacion);
            vValorizadas := vValorizadas || vValorizada;
            vConstruccion := vConstruccion + vValorizada.valor_area_construida;
        END LOOP;
        vAutoavaluo := round(vTerreno + vConstruccion + vResumen.valor_otras_instalaciones
                             + vResumen.valor_total_comun, 2);
        pMensaje := 'Autoavalúo generado correctamente.';
    EXCEPTION WHEN SQLSTATE 'VK000' THEN
        vCausa := right(SQLSTATE, 2);
        vValorizadas := '{}';
        vTerreno := 0;
        vConstruccion := 0;
        pMensaje := concat('Autoavalúo no generado. ', 'Línea ' || vLinea.secuencia || ': ', SQLERRM);
    END;

    -- Every line gets its row, in status R too, so that no earlier figure stays on the screen.
    DELETE FROM caracteristica_valorizada
     WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
       AND ano_aplicacion = pAnoAplicacion;
    INSERT INTO caracteristica_valorizada (
        sec_ejec, predio_expediente_id, ano_aplicacion, secuencia, antiguedad_construccion,
        valor_unitario, valor_unitario_sobretasa, porcentaje_depreciacion, monto_depreciado,
        valor_unitario_depreciado, valor_area_construida)
    SELECT l.sec_ejec, l.predio_expediente_id, pAnoAplicacion, l.secuencia,
           coalesce(v.antiguedad_construccion, 0), coalesce(v.valor_unitario, 0),
           coalesce(v.valor_unitario_sobretasa, 0), coalesce(v.porcentaje_depreciacion, 0),
           coalesce(v.monto_depreciado, 0), coalesce(v.valor_unitario_depreciado, 0),
           coalesce(v.valor_area_construida, 0)
      FROM predio_caracteristica l
      LEFT JOIN unnest(vValorizadas) v USING (secuencia)
     WHERE l.sec_ejec = pSecEjec AND l.predio_expediente_id = pPredioExpedienteId;

    UPDATE predio_resumen
       SET valor_terreno_urbano = vTerreno,
           valor_terreno = vTerreno,
           valor_total_construccion = vConstruccion,
           autoavaluo = vAutoavaluo,
           estado_proceso = CASE vCausa WHEN 0 THEN 'A' ELSE 'R' END,
           fecha_estado_proceso = util.hoy(),
           cod_error = vCausa,
           cod_mensa = CASE vCausa WHEN 0 THEN 0 ELSE coalesce(vLinea.secuencia, 0) END
     WHERE sec_ejec = pSecEjec AND predio_expediente_id = pPredioExpedienteId
       AND ano_aplicacion = pAnoAplicacion;
    vRespuesta1 := 0;
END $$;
