-- What an instalment owes on a given day, and its payment. The rules are in docs/calculations.md.

DROP SCHEMA IF EXISTS pago CASCADE;
CREATE SCHEMA pago;

-- Instalments with the due date now in force. A carried one keeps the date that its balance stated.
CREATE VIEW pago.cuota_vigente AS
SELECT c.sec_ejec, c.tributo, c.ano_aplicacion, q.cta_cte_renta_id, q.cuota,
       q.importe_cuota + q.importe_emision AS capital, q.importe_tim, q.importe_ipm, q.fecha_registro,
       coalesce(p.fecha_vencimiento_prorroga, q.fecha_vencimiento) AS fecha_vencimiento,
       c.saldo_inicial_id IS NOT NULL AS trasladada, c.estado_proceso = 'A' AS pagable
  FROM cta_cte_renta c
  JOIN cta_cte_renta_cuota q USING (cta_cte_renta_id)
  LEFT JOIN tributo_periodo_cuota p
    ON (p.sec_ejec, p.tributo, p.ano_aplicacion, p.cuota) = (c.sec_ejec, c.tributo, c.ano_aplicacion, q.cuota)
   AND c.saldo_inicial_id IS NULL;

-- Discounts and amnesties in one shape, their crossed columns named for what they reduce.
CREATE VIEW pago.beneficio AS
SELECT false AS es_amnistia, sec_ejec, tributo, ano_aplicacion, tramo, cuota, vigencia_inicio, vigencia_fin,
       importe AS porcentaje_capital, ipm AS porcentaje_interes, tim AS porcentaje_ajuste
  FROM descuento_cuota
UNION ALL
SELECT true, sec_ejec, tributo, ano_aplicacion, tramo, cuota, vigencia_inicio, vigencia_fin, importe, ipm, tim
  FROM amnistia_cuota
  JOIN amnistia_tramo USING (sec_ejec, tributo, ano_aplicacion, tramo)
 WHERE estado = 'A';

CREATE VIEW pago.beneficio_cuadra_lado AS
SELECT false AS es_amnistia, sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id, estado
  FROM descuento_cuadra_lado
UNION ALL
SELECT true, sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id, estado
  FROM amnistia_cuadra_lado;

-- Simple interest for the days after vencimiento, up to and including al.
CREATE FUNCTION pago.interes(sec_ejec numeric, tributo numeric, capital numeric, vencimiento date, al date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    vPrimerAno numeric := extract(year FROM vencimiento);
    vUltimoAno numeric := extract(year FROM al);
BEGIN
    IF al <= vencimiento THEN
        RETURN 0.00;
    END IF;
    RETURN (SELECT round(capital * coalesce(sum(m.tim * greatest(mora, 0)), 0) / 100 / 30, 2)
              FROM mes_aplicacion m,
                   LATERAL (SELECT make_date(m.ano_aplicacion::integer, m.mes_aplicacion::integer, 1)) AS mes (inicio),
                   LATERAL (SELECT least(al + 1, (inicio + interval '1 month')::date)
                                   - greatest(vencimiento + 1, inicio)) AS dias (mora)
             WHERE m.ano_aplicacion BETWEEN vPrimerAno AND vUltimoAno
               AND m.sec_ejec = interes.sec_ejec AND m.tributo = interes.tributo);
END $$;

-- The rise in prices, as a fraction, from the month of pDesde to the month before that of pHasta.
CREATE FUNCTION pago.alza_de_precios(pSecEjec numeric, pTributo numeric, pDesde date, pHasta date)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vIpm numeric;
    vFactor numeric := 1;
BEGIN
    FOR vIpm IN
        SELECT ipm
          FROM mes_aplicacion
         WHERE sec_ejec = pSecEjec AND tributo = pTributo
           AND (ano_aplicacion, mes_aplicacion) >= (extract(year FROM pDesde), extract(month FROM pDesde))
           AND (ano_aplicacion, mes_aplicacion) < (extract(year FROM pHasta), extract(month FROM pHasta))
    LOOP
        vFactor := vFactor * (1 + vIpm * 0.01);
    END LOOP;
    RETURN greatest(vFactor - 1, 0);
END $$;

-- All the interest and adjustment that an unsettled instalment has accrued by pAl. Each payment
-- ends a stretch, and the next one runs on the principal that it left.
CREATE FUNCTION pago.devengado(pCuota pago.cuota_vigente, pAl date, OUT interes numeric, OUT ajuste numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vCapital numeric := pCuota.capital;
    vDesde date := greatest(pCuota.fecha_vencimiento, pCuota.fecha_registro);
    vPrimerVencimiento date;
    vTramo record;
    vAlza numeric;
    vAlzaAnterior numeric := 0;
BEGIN
    interes := pCuota.importe_tim;
    ajuste := pCuota.importe_ipm;
    SELECT fecha_vencimiento INTO vPrimerVencimiento
      FROM pago.cuota_vigente
     WHERE cta_cte_renta_id = pCuota.cta_cte_renta_id AND cuota < pCuota.cuota AND NOT trasladada
     ORDER BY cuota
     LIMIT 1;

    FOR vTramo IN
        SELECT fecha_pago AS hasta, importe_cuota AS amortizado
          FROM cta_cte_renta_pago
         WHERE cta_cte_renta_id = pCuota.cta_cte_renta_id AND cuota = pCuota.cuota
        UNION ALL
        SELECT pAl, 0
         ORDER BY hasta, amortizado DESC
    LOOP
        interes := interes + pago.interes(pCuota.sec_ejec, pCuota.tributo, vCapital, vDesde, vTramo.hasta);
        IF vPrimerVencimiento IS NOT NULL THEN
            vAlza := pago.alza_de_precios(pCuota.sec_ejec, pCuota.tributo, vPrimerVencimiento,
                                          least(vTramo.hasta, pCuota.fecha_vencimiento));
            ajuste := ajuste + round(vCapital * (vAlza - vAlzaAnterior), 2);
            vAlzaAnterior := vAlza;
        END IF;
        vDesde := greatest(vDesde, vTramo.hasta);
        vCapital := vCapital - vTramo.amortizado;
    END LOOP;
END $$;

-- A bracket without block sides is for everyone; one with them, for accounts with a property there.
CREATE FUNCTION pago.alcanza(pBeneficio pago.beneficio, pCtaCteRentaId numeric) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT coalesce(bool_or(l.estado = 'A' AND l.cuadra_lado_id IN (
                       SELECT u.cuadra_lado_id
                         FROM cta_cte_renta_dj d
                         JOIN predio_expediente e USING (sec_ejec, predio_expediente_id)
                         JOIN predio p USING (sec_ejec, predio_id)
                         JOIN predio_ubicacion u USING (sec_ejec, predio_ubicacion_id)
                        WHERE d.cta_cte_renta_id = pCtaCteRentaId)), count(*) = 0)
              FROM pago.beneficio_cuadra_lado l
             WHERE l.es_amnistia = pBeneficio.es_amnistia AND l.sec_ejec = pBeneficio.sec_ejec
               AND l.tributo = pBeneficio.tributo AND l.ano_aplicacion = pBeneficio.ano_aplicacion
               AND l.tramo = pBeneficio.tramo);
END $$;

CREATE FUNCTION pago.rebaja(pImporte numeric, pPorcentaje numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE
RETURN round(pImporte * least(greatest(pPorcentaje, 0), 100) / 100, 2);

-- The largest benefit in force on pAl, given all that has accrued. What was paid before a benefit's
-- window opened earns nothing: a benefit forgives debt, it does not refund.
CREATE FUNCTION pago.mejor_beneficio(
    pCuota pago.cuota_vigente, pInteres numeric, pAjuste numeric, pAl date,
    OUT descuento numeric, OUT amnistia boolean)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vBeneficio pago.beneficio;
    vDescuento numeric;
BEGIN
    descuento := 0;
    amnistia := false;
    FOR vBeneficio IN
        SELECT *
          FROM pago.beneficio
         WHERE sec_ejec = pCuota.sec_ejec AND tributo = pCuota.tributo
           AND ano_aplicacion = pCuota.ano_aplicacion AND cuota = pCuota.cuota
           AND pAl BETWEEN coalesce(vigencia_inicio, pAl) AND coalesce(vigencia_fin, pAl)
         ORDER BY es_amnistia
    LOOP
        SELECT pago.rebaja(pCuota.capital - coalesce(sum(importe_cuota), 0), vBeneficio.porcentaje_capital)
               + pago.rebaja(pInteres - coalesce(sum(importe_tim), 0), vBeneficio.porcentaje_interes)
               + pago.rebaja(pAjuste - coalesce(sum(importe_ipm), 0), vBeneficio.porcentaje_ajuste)
          INTO vDescuento
          FROM cta_cte_renta_pago
         WHERE cta_cte_renta_id = pCuota.cta_cte_renta_id AND cuota = pCuota.cuota
           AND fecha_pago < vBeneficio.vigencia_inicio;
        CONTINUE WHEN vDescuento <= descuento;
        IF pago.alcanza(vBeneficio, pCuota.cta_cte_renta_id) THEN
            descuento := vDescuento;
            amnistia := vBeneficio.es_amnistia;
        END IF;
    END LOOP;
END $$;

-- capital + interes + ajuste - descuento - pagado = saldo, the amount that settles the instalment.
CREATE TYPE pago.estado_cuota AS (
    capital           numeric,
    interes           numeric,
    ajuste            numeric,
    descuento         numeric,
    pagado            numeric,
    saldo             numeric,
    capital_pendiente numeric,  -- 0 once settled, since payments reach the principal last
    interes_pendiente numeric,
    ajuste_pendiente  numeric,
    amnistia          boolean
);

-- The one computation of a debt: the listing shows it and the payment collects it.
CREATE FUNCTION pago.deuda(pCuota pago.cuota_vigente, pAl date) RETURNS pago.estado_cuota
LANGUAGE plpgsql STABLE AS $$
DECLARE
    d pago.estado_cuota;
    vPagado record;
    vDevengado record;
    vBeneficio record;
BEGIN
    SELECT coalesce(sum(importe_cuota), 0) AS capital, coalesce(sum(importe_tim), 0) AS interes,
           coalesce(sum(importe_ipm), 0) AS ajuste, coalesce(sum(importe_descuento), 0) AS descuento
      INTO vPagado
      FROM cta_cte_renta_pago
     WHERE cta_cte_renta_id = pCuota.cta_cte_renta_id AND cuota = pCuota.cuota;
    d.capital := pCuota.capital;
    d.interes := vPagado.interes;
    d.ajuste := vPagado.ajuste;
    d.descuento := vPagado.descuento;
    d.pagado := vPagado.capital + vPagado.interes + vPagado.ajuste - vPagado.descuento;
    d.capital_pendiente := d.capital - vPagado.capital;
    d.amnistia := false;

    IF d.capital_pendiente > 0 THEN
        -- A later prorogation or a lower rate never takes back what was already collected.
        vDevengado := pago.devengado(pCuota, pAl);
        d.interes := greatest(vDevengado.interes, vPagado.interes);
        d.ajuste := greatest(vDevengado.ajuste, vPagado.ajuste);
        vBeneficio := pago.mejor_beneficio(pCuota, d.interes, d.ajuste, pAl);
        d.descuento := least(vBeneficio.descuento, d.capital + d.interes + d.ajuste - d.pagado);
        d.amnistia := vBeneficio.amnistia;
    END IF;

    d.interes_pendiente := d.interes - vPagado.interes;
    d.ajuste_pendiente := d.ajuste - vPagado.ajuste;
    d.saldo := d.capital + d.interes + d.ajuste - d.descuento - d.pagado;
    RETURN d;
END $$;

-- Leaves in tmp_cta_cte the taxpayer's instalments of every year as they stand today: all of them
-- when pTodas is S, otherwise the pending ones.
CREATE FUNCTION pago.cuotas_cta_cte(pPropietarioId numeric, pTodas text, pSecEjec numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM util.abrir_sesion();
    -- Nothing vacuums a temporary table, but truncating it every time would cost a durable commit.
    IF pg_relation_size('pg_temp.tmp_cta_cte') > 256 * 1024 THEN
        TRUNCATE tmp_cta_cte;
    END IF;
    DELETE FROM tmp_cta_cte;

    INSERT INTO tmp_cta_cte (
        sec_ejec, tributo, descripcion_tributo, propietario_id, cta_cte_renta_id, ano_aplicacion, cuota,
        fecha_vencimiento, importe_cuota, importe_tim, importe_ipm, importe_descuento, pago_a_cuenta,
        situacion, amnistiable, amnistiadora)
    SELECT q.sec_ejec, q.tributo, r.nombre, t.propietario_id, q.cta_cte_renta_id, q.ano_aplicacion, q.cuota,
           q.fecha_vencimiento, d.capital, d.interes, d.ajuste, d.descuento, d.pagado,
           CASE WHEN d.capital_pendiente > 0 THEN 'P' ELSE 'C' END,
           CASE WHEN d.amnistia THEN 'S' ELSE 'N' END, 'N'
      FROM cta_cte_renta_persona t
      JOIN pago.cuota_vigente q USING (cta_cte_renta_id)
      JOIN tributo r ON (r.sec_ejec, r.tributo) = (q.sec_ejec, q.tributo)
     CROSS JOIN pago.deuda(q, util.hoy()) d
     WHERE t.sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId AND q.pagable
       AND (pTodas = 'S' OR d.capital_pendiente > 0)
     ORDER BY q.ano_aplicacion, q.cuota;
END $$;

-- Answers 0 when the unit can collect the tribute, or a code of mensaje_error.
CREATE FUNCTION pago.chequea_par_ope_rentas(OUT vRespuesta1 smallint, pSecEjec numeric, pTributo numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    SIN_PARAMETROS CONSTANT smallint := 1;
    SIN_PERIODO    CONSTANT smallint := 2;
BEGIN
    vRespuesta1 := CASE
        WHEN NOT EXISTS (SELECT FROM par_ope_rentas WHERE sec_ejec = pSecEjec) THEN SIN_PARAMETROS
        WHEN NOT EXISTS (SELECT FROM tributo_periodo WHERE sec_ejec = pSecEjec AND tributo = pTributo)
            THEN SIN_PERIODO
        ELSE 0
    END;
END $$;

-- Answers 0 having recorded the payment in the caller's transaction, or a code of mensaje_error
-- having written nothing. The caller's isolation must be READ COMMITTED, the default: a cashier who
-- waited for the instalment's lock has to see the payment of the one who held it.
CREATE FUNCTION pago.paga_cuota(
    OUT vRespuesta1 smallint,
    pPropietarioId numeric,
    pSecEjec numeric,
    pCtaCteRentaId numeric,
    pAnoAplicacion numeric,
    pCuota numeric,
    pImporte numeric,
    pNumeroRecibo text,
    pNota text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    IMPORTE_NO_VALIDO CONSTANT smallint := 11;
    SIN_RECIBO        CONSTANT smallint := 12;
    SIN_CUENTA        CONSTANT smallint := 13;
    SIN_CUOTA         CONSTANT smallint := 14;
    YA_CANCELADA      CONSTANT smallint := 15;
    EXCEDE_LA_DEUDA   CONSTANT smallint := 16;
    vCuota pago.cuota_vigente;
    d pago.estado_cuota;
    vDescuento numeric;
    vInteres numeric;
    vAjuste numeric;
BEGIN
    IF pImporte IS NULL OR pImporte <= 0 OR pImporte <> round(pImporte, 2) THEN
        vRespuesta1 := IMPORTE_NO_VALIDO;
        RETURN;
    ELSIF coalesce(trim(pNumeroRecibo), '') = '' THEN
        vRespuesta1 := SIN_RECIBO;
        RETURN;
    END IF;

    -- The account before the instalment, as whoever deletes an account locks them.
    PERFORM FROM cta_cte_renta c
       JOIN cta_cte_renta_persona t USING (cta_cte_renta_id)
      WHERE cta_cte_renta_id = pCtaCteRentaId AND c.sec_ejec = pSecEjec AND c.ano_aplicacion = pAnoAplicacion
        AND c.estado_proceso = 'A' AND t.propietario_id = pPropietarioId
        FOR KEY SHARE OF c;
    IF NOT FOUND THEN
        vRespuesta1 := SIN_CUENTA;
        RETURN;
    END IF;
    PERFORM FROM cta_cte_renta_cuota WHERE cta_cte_renta_id = pCtaCteRentaId AND cuota = pCuota FOR UPDATE;
    IF NOT FOUND THEN
        vRespuesta1 := SIN_CUOTA;
        RETURN;
    END IF;

    SELECT * INTO vCuota FROM pago.cuota_vigente WHERE cta_cte_renta_id = pCtaCteRentaId AND cuota = pCuota;
    d := pago.deuda(vCuota, util.hoy());
    IF d.capital_pendiente <= 0 THEN
        vRespuesta1 := YA_CANCELADA;
        RETURN;
    ELSIF pImporte > d.saldo THEN
        vRespuesta1 := EXCEDE_LA_DEUDA;
        RETURN;
    END IF;

    -- Only the payment that settles earns the discount. Interest first, then adjustment, then principal.
    vDescuento := CASE WHEN pImporte = d.saldo THEN d.descuento ELSE 0 END;
    vInteres := least(pImporte + vDescuento, d.interes_pendiente);
    vAjuste := least(pImporte + vDescuento - vInteres, d.ajuste_pendiente);
    INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, importe_tim,
                                    importe_ipm, importe_descuento, fecha_pago, numero_recibo, nota)
    VALUES (pSecEjec, pCtaCteRentaId, pCuota, pImporte + vDescuento - vInteres - vAjuste, vInteres,
            vAjuste, vDescuento, util.hoy(), pNumeroRecibo, pNota);
    vRespuesta1 := 0;
END $$;

-- The instalments of one receipt, in their order, in a single call: a cashier waits for every round trip.
-- Answers 0, or the code of the first that was refused, having tried none after it.
CREATE FUNCTION pago.paga_cuotas(
    OUT vRespuesta1 smallint,
    pPropietarioId numeric,
    pSecEjec numeric,
    pCtaCteRentaIds numeric[],
    pAnosAplicacion numeric[],
    pCuotas numeric[],
    pImportes numeric[],
    pNumeroRecibo text)
LANGUAGE plpgsql AS $$
BEGIN
    vRespuesta1 := 0;
    FOR i IN 1 .. coalesce(array_length(pCtaCteRentaIds, 1), 0) LOOP
        vRespuesta1 := pago.paga_cuota(pPropietarioId, pSecEjec, pCtaCteRentaIds[i], pAnosAplicacion[i],
                                       pCuotas[i], pImportes[i], pNumeroRecibo);
        EXIT WHEN vRespuesta1 <> 0;
    END LOOP;
END $$;
