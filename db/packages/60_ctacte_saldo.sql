-- Carries approved opening balances into accounts. The rules are in docs/calculations.md.

DROP SCHEMA IF EXISTS ctacte_saldo CASCADE;
CREATE SCHEMA ctacte_saldo;

-- Why the balance cannot be carried, or NULL. It locks what its answer depends on: the taxpayer
-- against a new account, and the accounts to be replaced against a payment.
CREATE FUNCTION ctacte_saldo.impedimento(pSaldo saldo_inicial) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    vReemplazadas numeric[];
    vAno numeric;
BEGIN
    PERFORM FROM persona_municipio
      WHERE sec_ejec = pSaldo.sec_ejec AND persona_municipio_id = pSaldo.persona_municipio_id
        FOR NO KEY UPDATE;
    vReemplazadas := ARRAY(SELECT cta_cte_renta_id
                             FROM cta_cte_renta
                            WHERE sec_ejec = pSaldo.sec_ejec
                              AND saldo_inicial_id = pSaldo.saldo_inicial_anterior_id
                            ORDER BY ano_aplicacion
                              FOR UPDATE);
    IF EXISTS (SELECT FROM cta_cte_renta_pago WHERE cta_cte_renta_id = ANY (vReemplazadas)) THEN
        RETURN 'el saldo que se modifica ya tiene pagos';
    END IF;

    -- The approval screen does not list such a balance, so nobody has approved it knowingly.
    IF NOT EXISTS (SELECT FROM saldo_inicial_cuota
                    WHERE sec_ejec = pSaldo.sec_ejec AND saldo_inicial_id = pSaldo.saldo_inicial_id) THEN
        RETURN 'el saldo no tiene cuotas';
    END IF;

    SELECT min(ano_aplicacion) INTO vAno
      FROM saldo_inicial_cuota,
           ctacte.cuenta(sec_ejec, pSaldo.persona_municipio_id, tributo, ano_aplicacion) AS cuenta
     WHERE sec_ejec = pSaldo.sec_ejec AND saldo_inicial_id = pSaldo.saldo_inicial_id
       AND cuenta IS NOT NULL AND cuenta <> ALL (vReemplazadas);
    RETURN 'ya tiene cuenta corriente del año ' || vAno;
END $$;

-- Withdraws the debt of a balance that a modification replaces.
CREATE FUNCTION ctacte_saldo.retirar(pSecEjec numeric, pSaldoInicialId numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    vCuentas numeric[] := ARRAY(SELECT cta_cte_renta_id
                                  FROM cta_cte_renta
                                 WHERE sec_ejec = pSecEjec AND saldo_inicial_id = pSaldoInicialId);
BEGIN
    DELETE FROM cta_cte_renta_cuota WHERE cta_cte_renta_id = ANY (vCuentas);
    DELETE FROM cta_cte_renta_persona WHERE cta_cte_renta_id = ANY (vCuentas);
    DELETE FROM cta_cte_renta WHERE cta_cte_renta_id = ANY (vCuentas);
    UPDATE saldo_inicial SET estado = 'I' WHERE sec_ejec = pSecEjec AND saldo_inicial_id = pSaldoInicialId;
END $$;

-- One account for each tribute and year of the balance.
CREATE FUNCTION ctacte_saldo.trasladar(pSaldo saldo_inicial) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    vDeuda record;
    vId numeric;
BEGIN
    IF pSaldo.saldo_inicial_anterior_id IS NOT NULL THEN
        PERFORM ctacte_saldo.retirar(pSaldo.sec_ejec, pSaldo.saldo_inicial_anterior_id);
    END IF;
    FOR vDeuda IN
        SELECT tributo, ano_aplicacion, sum(importe_cuota) AS insoluto
          FROM saldo_inicial_cuota
         WHERE sec_ejec = pSaldo.sec_ejec AND saldo_inicial_id = pSaldo.saldo_inicial_id
         GROUP BY tributo, ano_aplicacion
         ORDER BY tributo, ano_aplicacion
    LOOP
        vId := ctacte.abrir_cuenta(pSaldo.sec_ejec, pSaldo.persona_municipio_id, vDeuda.tributo,
                                   vDeuda.ano_aplicacion, vDeuda.insoluto,
                                   pSaldoInicialId => pSaldo.saldo_inicial_id);
        INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, importe_cuota, importe_emision,
                                         importe_tim, importe_ipm, fecha_vencimiento, fecha_registro)
        SELECT vId, cuota, importe_cuota, importe_emision, importe_tim, importe_ipm, fecha_vencimiento,
               fecha_registro
          FROM saldo_inicial_cuota
         WHERE sec_ejec = pSaldo.sec_ejec AND saldo_inicial_id = pSaldo.saldo_inicial_id
           AND tributo = vDeuda.tributo AND ano_aplicacion = vDeuda.ano_aplicacion
         ORDER BY cuota;
    END LOOP;
END $$;

-- A document is decided as a whole. Answers 0 having carried every balance, or 1 having carried
-- none: the document and its balances are then left R, and may be mended and submitted again.
CREATE FUNCTION ctacte_saldo.generarctacte(
    OUT vRespuesta1 smallint,
    pSecEjec numeric,
    pSaldoInicialDocumentoId numeric,
    INOUT pMensaje text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    vEstado text;
    vSaldos saldo_inicial[];
    vSaldo saldo_inicial;
    vImpedimento text;
    vRechazos text[] := '{}';
BEGIN
    vRespuesta1 := 1;
    SELECT estado_proceso INTO vEstado
      FROM saldo_inicial_documento
     WHERE sec_ejec = pSecEjec AND saldo_inicial_documento_id = pSaldoInicialDocumentoId
       FOR UPDATE;
    IF NOT FOUND THEN
        pMensaje := 'El documento no existe.';
        RETURN;
    ELSIF vEstado = 'A' THEN
        pMensaje := 'El documento ya fue aprobado.';
        RETURN;
    END IF;

    -- In taxpayer order, so that two approvals take their locks in the same order.
    vSaldos := ARRAY(SELECT s
                       FROM saldo_inicial s
                      WHERE sec_ejec = pSecEjec AND saldo_inicial_documento_id = pSaldoInicialDocumentoId
                      ORDER BY persona_municipio_id
                        FOR UPDATE);
    IF cardinality(vSaldos) = 0 THEN
        vRechazos := ARRAY['No tiene saldos.'];
    END IF;
    FOREACH vSaldo IN ARRAY vSaldos LOOP
        vImpedimento := ctacte_saldo.impedimento(vSaldo);
        CONTINUE WHEN vImpedimento IS NULL;
        vRechazos := vRechazos || (SELECT format('Contribuyente %s: %s.', num_doc, vImpedimento)
                                     FROM persona_municipio
                                    WHERE sec_ejec = pSecEjec
                                      AND persona_municipio_id = vSaldo.persona_municipio_id);
    END LOOP;

    IF cardinality(vRechazos) = 0 THEN
        FOREACH vSaldo IN ARRAY vSaldos LOOP
            PERFORM ctacte_saldo.trasladar(vSaldo);
        END LOOP;
        vRespuesta1 := 0;
        vEstado := 'A';
        pMensaje := 'Documento aprobado.';
    ELSE
        vEstado := 'R';
        -- Five causes fit the 500 characters of the message.
        pMensaje := concat_ws(E'\n', 'Documento rechazado.', array_to_string(vRechazos[:5], E'\n'),
                              'Y ' || nullif(greatest(cardinality(vRechazos) - 5, 0), 0) || ' más.');
    END IF;

    UPDATE saldo_inicial
       SET estado_proceso = vEstado, fecha_estado_proceso = util.hoy()
     WHERE sec_ejec = pSecEjec AND saldo_inicial_documento_id = pSaldoInicialDocumentoId;
    UPDATE saldo_inicial_documento
       SET estado_proceso = vEstado
     WHERE sec_ejec = pSecEjec AND saldo_inicial_documento_id = pSaldoInicialDocumentoId;
END $$;
