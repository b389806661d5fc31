-- A taxpayer's property tax for a year, and its account. The rules are in docs/calculations.md.

DROP SCHEMA IF EXISTS ctacte CASCADE;
CREATE SCHEMA ctacte;

CREATE FUNCTION ctacte.deduccion(pAno numeric, pBase numeric, pPensionista boolean) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vParametros parametro_predial := util.parametros(pAno);
BEGIN
    IF pPensionista THEN
        RETURN least(pBase, round(vParametros.pensionista_deduccion_uit * vParametros.uit, 2));
    END IF;
    RETURN 0;
END $$;

-- The year's tax, with deduction and minimum. pensionista: the taxpayer is entitled to the deduction.
CREATE FUNCTION ctacte.impuesto(sec_ejec numeric, ano numeric, base numeric, pensionista boolean)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    vParametros parametro_predial := util.parametros(ano);
    vAfecto numeric := base - ctacte.deduccion(ano, base, pensionista);
    vImpuesto numeric;
    vMinimo numeric;
BEGIN
    SELECT sum(greatest(least(vAfecto, hasta) - desde, 0) * porcentaje / 100) INTO vImpuesto
      FROM (SELECT desde_uit * vParametros.uit AS desde,
                   lead(desde_uit) OVER (ORDER BY desde_uit) * vParametros.uit AS hasta,
                   porcentaje
              FROM escala_predial
             WHERE ano_aplicacion = ano) AS tramo
    HAVING min(desde) = 0;
    IF NOT FOUND THEN
        RAISE 'No se ha cargado la escala del impuesto predial del año %.', ano USING ERRCODE = 'VK007';
    ELSIF vAfecto <= 0 THEN
        RETURN 0.00;
    END IF;

    SELECT m.porcentaje_uit INTO vMinimo
      FROM minimo_predial m
     WHERE m.sec_ejec = impuesto.sec_ejec AND m.ano_aplicacion = ano;
    vMinimo := coalesce(vMinimo, vParametros.minimo_porcentaje_uit) * vParametros.uit / 100;
    RETURN round(greatest(vImpuesto, vMinimo), 2);
END $$;

-- The declarations that enter a taxpayer's account, one for each property, and what each brings.
CREATE FUNCTION ctacte.aportes(pSecEjec numeric, pAno numeric, pPropietarioId numeric)
RETURNS TABLE (predio_expediente_id numeric, aporte numeric)
LANGUAGE sql STABLE AS $$
    SELECT DISTINCT ON (e.predio_id)
           e.predio_expediente_id,
           CASE WHEN 'S' IN (p.es_inafecto, c.es_inafecto) THEN 0
                WHEN e.condicion_propietario = 5  -- co-owner
                    THEN round(r.autoavaluo * e.porcentaje_copropiedad / 100, 2)
                ELSE r.autoavaluo
           END
      FROM predio_expediente_propietario t
      JOIN persona_municipio c ON (c.sec_ejec, c.persona_municipio_id) = (t.sec_ejec, t.propietario_id)
      JOIN predio_expediente e
        ON (e.sec_ejec, e.predio_expediente_id) = (t.sec_ejec, t.predio_expediente_id)
      JOIN predio_resumen r ON (r.sec_ejec, r.predio_expediente_id) = (e.sec_ejec, e.predio_expediente_id)
      JOIN predio p ON (p.sec_ejec, p.predio_id) = (e.sec_ejec, e.predio_id)
      JOIN predio_anual a ON (a.sec_ejec, a.predio_id, a.ano_aplicacion) = (e.sec_ejec, e.predio_id, pAno)
      JOIN motivo_declaracion m ON m.motivo_declaracion = e.motivo_declaracion
     WHERE t.sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId AND t.tipo_parentesco = 1
       AND e.estado = 'A'
       AND r.ano_aplicacion = pAno AND r.estado_proceso = 'A'
       AND a.estado_proceso = 'P'
       AND m.genera_impuesto_predial = 'S'
       AND NOT EXISTS (SELECT FROM predio_expediente nueva
                        WHERE nueva.sec_ejec = e.sec_ejec AND nueva.estado = 'A'
                          AND nueva.predio_expediente_anterior_id = e.predio_expediente_id
                          AND nueva.predio_expediente_id <> e.predio_expediente_id)
     ORDER BY e.predio_id, e.fecha_recepcion DESC, e.predio_expediente_id DESC
$$;

-- The taxpayer's account of a tribute and year, or NULL.
CREATE FUNCTION ctacte.cuenta(pSecEjec numeric, pPropietarioId numeric, pTributo numeric, pAno numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT max(cta_cte_renta_id)
              FROM cta_cte_renta_persona t
              JOIN cta_cte_renta c USING (cta_cte_renta_id, sec_ejec)
             WHERE sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId
               AND c.tributo = pTributo AND c.ano_aplicacion = pAno);
END $$;

-- Writes an account's header and its taxpayer. The caller holds the taxpayer's row lock, which is
-- what keeps a tribute and year to one account.
CREATE FUNCTION ctacte.abrir_cuenta(
    pSecEjec numeric, pPropietarioId numeric, pTributo numeric, pAno numeric, pInsoluto numeric,
    pBase numeric DEFAULT 0, pDeduccion numeric DEFAULT 0, pSaldoInicialId numeric DEFAULT NULL)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    vId numeric := nextval('cta_cte_renta_seq');
BEGIN
    INSERT INTO cta_cte_renta (cta_cte_renta_id, sec_ejec, cta_cte_renta, tributo, ano_aplicacion,
                               fecha_generacion, base_imponible, monto_beneficio_pensionista, insoluto,
                               saldo_inicial_id)
    VALUES (vId, pSecEjec, vId, pTributo, pAno, util.hoy(), pBase, pDeduccion, pInsoluto, pSaldoInicialId);
    INSERT INTO cta_cte_renta_persona (cta_cte_renta_id, propietario_id, sec_ejec)
    VALUES (vId, pPropietarioId, pSecEjec);
    RETURN vId;
END $$;

-- Splits the tax among the due dates of the year's calendar. The last takes the odd cents.
CREATE FUNCTION ctacte.cuotas(pSecEjec numeric, pTributo numeric, pAno numeric, pImpuesto numeric)
RETURNS TABLE (cuota numeric, importe numeric, fecha_vencimiento date)
LANGUAGE sql STABLE AS $$
    SELECT cuota,
           CASE cuota WHEN ultima THEN pImpuesto - (cuantas - 1) * trunc(pImpuesto / cuantas, 2)
                      ELSE trunc(pImpuesto / cuantas, 2)
           END,
           fecha_vencimiento
      FROM (SELECT cuota, fecha_vencimiento, count(*) OVER () AS cuantas, max(cuota) OVER () AS ultima
              FROM tributo_periodo_cuota
             WHERE sec_ejec = pSecEjec AND tributo = pTributo AND ano_aplicacion = pAno
               AND fecha_vencimiento IS NOT NULL) AS calendario
$$;

-- Answers 0 with the new account's id, or 1 having written nothing. When the year already has an
-- account, the 1 comes with that account's id.
--
-- The marks of predio_anual stay P: co-owners share them, and clearing one could drop a property
-- from an account that another workstation is about to generate.
CREATE FUNCTION ctacte.generarctacte(
    OUT vRespuesta1 smallint,
    pSecEjec numeric,
    pAnoAplicacion numeric,
    pPropietarioId numeric,
    pTributo numeric,
    INOUT pCtaCteRentaId numeric DEFAULT 0,
    INOUT pMensaje text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    vParametros parametro_predial;
    vContribuyente persona_municipio;
    vExpedientes numeric[];
    vAportes numeric[];
    vBase numeric;
    vDeduce boolean;
    vImpuesto numeric;
    vId numeric;
BEGIN
    pCtaCteRentaId := 0;
    IF pTributo IS DISTINCT FROM 1 THEN
        RAISE 'Solo se genera la cuenta corriente del impuesto predial.' USING ERRCODE = 'VK000';
    END IF;

    SELECT * INTO vContribuyente
      FROM persona_municipio
     WHERE sec_ejec = pSecEjec AND persona_municipio_id = pPropietarioId
       FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE 'El contribuyente no está registrado en la municipalidad.' USING ERRCODE = 'VK000';
    END IF;

    pCtaCteRentaId := coalesce(ctacte.cuenta(pSecEjec, pPropietarioId, pTributo, pAnoAplicacion), 0);
    IF pCtaCteRentaId <> 0 THEN
        RAISE 'El contribuyente ya tiene cuenta corriente del año %.', pAnoAplicacion USING ERRCODE = 'VK000';
    END IF;

    vParametros := util.parametros(pAnoAplicacion);
    SELECT array_agg(predio_expediente_id), array_agg(aporte), sum(aporte) INTO vExpedientes, vAportes, vBase
      FROM ctacte.aportes(pSecEjec, pAnoAplicacion, pPropietarioId);
    IF vExpedientes IS NULL THEN
        RAISE 'El contribuyente no es titular de ninguna declaración jurada vigente del año % '
              'que genere impuesto y tenga autoavalúo.', pAnoAplicacion USING ERRCODE = 'VK000';
    END IF;
    vDeduce := vContribuyente.es_pensionista = 'S'
        AND cardinality(vExpedientes) = 1
        AND vContribuyente.remuneracion_pensionista <= vParametros.pensionista_ingreso_uit * vParametros.uit;
    vImpuesto := ctacte.impuesto(pSecEjec, pAnoAplicacion, vBase, vDeduce);

    vId := ctacte.abrir_cuenta(pSecEjec, pPropietarioId, pTributo, pAnoAplicacion, vImpuesto,
                               vBase, ctacte.deduccion(pAnoAplicacion, vBase, vDeduce));
    INSERT INTO cta_cte_renta_dj (cta_cte_renta_id, sec_ejec, predio_expediente_id, autoavaluo)
    SELECT vId, pSecEjec, * FROM unnest(vExpedientes, vAportes);
    INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, importe_cuota, fecha_vencimiento)
    SELECT vId, * FROM ctacte.cuotas(pSecEjec, pTributo, pAnoAplicacion, vImpuesto) ORDER BY cuota;
    IF NOT FOUND THEN
        RAISE 'No se ha aprobado el cronograma de vencimientos del año %.', pAnoAplicacion
            USING ERRCODE = 'VK000';
    END IF;

    vRespuesta1 := 0;
    pCtaCteRentaId := vId;
    pMensaje := 'Cuenta corriente generada correctamente.';
EXCEPTION WHEN SQLSTATE 'VK000' THEN
    vRespuesta1 := 1;
    pMensaje := SQLERRM;
END $$;
