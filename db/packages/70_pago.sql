-- What an instalment owes on a given day, and its payment. The rules are in docs/calculations.md.

DROP SCHEMA IF EXISTS pago CASCADE;
CREATE SCHEMA pago;

-- Instalments with the due date now in force. A carried one keeps the date that its balance stated.
CREATE VIEW pago.cuota_vigente AS
SELECT c.sec_ejec, c.tributo, c.ano_aplicacion, q.cta_cte_renta_id, q.cuota,
       q.importe_cuota + q.importe_emision AS capital, q.importe_tim, q.importe_ipm, q.fecha_registro,
       coalesce(p.fecha_vencimiento_prorroga, q.fecha_vencimiento) AS fecha_vencimiento,
       c.saldo_inicial_id IS NOT NULL AS trasladada, c.estado_proceso = 'A' AS pagable,
       q.numero_recibo_emision, q.importe_emision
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

-- Each month's rates beside the sum of rate × days of every earlier month, so that the interest of any
-- stretch takes two look-ups however old the debt, both found by the month's first day. Made again from
-- mes_aplicacion whenever it changes.
CREATE TABLE pago.tasa_acumulada (
    sec_ejec numeric(6),
    tributo  numeric(6),
    inicio   date,
    tim      numeric(6,2) NOT NULL,
    ipm      numeric(8,4) NOT NULL,
    antes    numeric NOT NULL,
    PRIMARY KEY (sec_ejec, tributo, inicio)
);

CREATE FUNCTION pago.mes_de(pDia date) RETURNS date
LANGUAGE sql IMMUTABLE STRICT
RETURN pDia - extract(day FROM pDia)::integer + 1;

CREATE FUNCTION pago.acumular_tasas() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    -- One at a time: each rebuild reads what those before it committed.
    LOCK TABLE pago.tasa_acumulada IN EXCLUSIVE MODE;
    DELETE FROM pago.tasa_acumulada;
    INSERT INTO pago.tasa_acumulada (sec_ejec, tributo, inicio, tim, ipm, antes)
    SELECT sec_ejec, tributo, inicio, tim, ipm,
           coalesce(sum(tim * largo) OVER (PARTITION BY sec_ejec, tributo ORDER BY inicio
                                          ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0.00)
      FROM mes_aplicacion,
           LATERAL (SELECT make_date(ano_aplicacion::integer, mes_aplicacion::integer, 1)) AS mes (inicio),
           LATERAL (SELECT (inicio + interval '1 month')::date - inicio) AS mes_entero (largo);
END $$;

CREATE FUNCTION pago.tasas_cambiadas() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pago.acumular_tasas();
    RETURN NULL;
END $$;

-- Always, for loads that run as a replica to skip the foreign keys' triggers.
CREATE TRIGGER acumular_tasas AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON mes_aplicacion
FOR EACH STATEMENT EXECUTE FUNCTION pago.tasas_cambiadas();
ALTER TABLE mes_aplicacion ENABLE ALWAYS TRIGGER acumular_tasas;
SELECT pago.acumular_tasas();

-- Rate × days of every day before pDia, a month without a row counting 0.
CREATE FUNCTION pago.tasa_antes_de(pSecEjec numeric, pTributo numeric, pDia date)
RETURNS TABLE (tasa numeric)
LANGUAGE sql STABLE AS $$
SELECT coalesce((SELECT antes + tim * (least(pDia, (inicio + interval '1 month')::date) - inicio)
                   FROM pago.tasa_acumulada
                  WHERE sec_ejec = pSecEjec AND tributo = pTributo AND inicio <= pDia
                  ORDER BY inicio DESC
                  LIMIT 1), 0)
$$;

-- Simple interest for the days after desde, up to and including hasta, rounded once. A set of one row,
-- so that a query can take it in without a call for each stretch.
CREATE FUNCTION pago.interes_de_tramo(pSecEjec numeric, pTributo numeric, pCapital numeric, pDesde date,
                                      pHasta date)
RETURNS TABLE (interes numeric)
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN pHasta <= pDesde THEN 0.00 ELSE round(pCapital * (hasta.tasa - desde.tasa) / 100 / 30, 2) END
  FROM pago.tasa_antes_de(pSecEjec, pTributo, pDesde + 1) AS desde,
       pago.tasa_antes_de(pSecEjec, pTributo, pHasta + 1) AS hasta
$$;

CREATE FUNCTION pago.interes(sec_ejec numeric, tributo numeric, capital numeric, vencimiento date, al date)
RETURNS numeric
LANGUAGE sql STABLE STRICT
RETURN (SELECT interes FROM pago.interes_de_tramo(sec_ejec, tributo, capital, vencimiento, al));

CREATE AGGREGATE pago.producto(numeric) (SFUNC = numeric_mul, STYPE = numeric, INITCOND = '1');

-- The rise in prices, as a fraction, from the month of pDesde to the month before that of pHasta.
CREATE FUNCTION pago.alza_de_precios(pSecEjec numeric, pTributo numeric, pDesde date, pHasta date)
RETURNS TABLE (alza numeric)
LANGUAGE sql STABLE AS $$
SELECT greatest(coalesce(pago.producto(1 + ipm * 0.01), 1) - 1, 0)
  FROM pago.tasa_acumulada
 WHERE sec_ejec = pSecEjec AND tributo = pTributo AND inicio >= pago.mes_de(pDesde) AND inicio < pago.mes_de(pHasta)
$$;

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
CREATE TYPE pago.beneficio_elegido AS (descuento numeric, amnistia boolean);

CREATE FUNCTION pago.mejor_beneficio(pCuota pago.cuota_vigente, pInteres numeric, pAjuste numeric, pAl date)
RETURNS pago.beneficio_elegido
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vBeneficio pago.beneficio;
    vDescuento numeric;
    descuento numeric := 0;
    amnistia boolean := false;
BEGIN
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
    RETURN (descuento, amnistia);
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

-- The one computation of debts: the listing shows them and the payment collects them. All at once, for
-- what a payer owes costs a few queries however many instalments it holds.
--
-- An unsettled instalment accrues interest and adjustment by pAl: each payment ends a stretch, and the
-- next one runs on the principal that it left. A later prorogation or a lower rate never takes back what
-- was already collected.
CREATE FUNCTION pago.deudas(pCuotas pago.cuota_vigente[], pAl date)
RETURNS TABLE (cta_cte_renta_id numeric, cuota numeric, deuda pago.estado_cuota)
LANGUAGE plpgsql STABLE
-- Its plan depends on nothing that a call brings.
SET plan_cache_mode = force_generic_plan AS $$
#variable_conflict use_column
BEGIN
    -- One pass over the instalments and their payments, with no join that could meet each row again.
    RETURN QUERY
    WITH primera AS MATERIALIZED (
        -- The adjustment runs from the due date of the account's first instalment.
        SELECT q.cta_cte_renta_id, f.cuota AS primera_cuota,
               coalesce(v.fecha_vencimiento_prorroga, f.fecha_vencimiento) AS vencimiento
          FROM (SELECT DISTINCT q.cta_cte_renta_id, q.sec_ejec, q.tributo, q.ano_aplicacion
                  FROM unnest(pCuotas) AS q
                 WHERE NOT q.trasladada) AS q
         CROSS JOIN LATERAL (SELECT f.cuota, f.fecha_vencimiento
                               FROM cta_cte_renta_cuota f
                              WHERE f.cta_cte_renta_id = q.cta_cte_renta_id
                              ORDER BY f.cuota
                              LIMIT 1) AS f
          LEFT JOIN tributo_periodo_cuota v
            ON (v.sec_ejec, v.tributo, v.ano_aplicacion, v.cuota) = (q.sec_ejec, q.tributo, q.ano_aplicacion, f.cuota)
    ), pagado AS MATERIALIZED (
        SELECT q.cta_cte_renta_id, q.cuota, q.sec_ejec, q.tributo, q.ano_aplicacion, q.capital, q.importe_tim,
               q.importe_ipm, q.fecha_vencimiento, q.fecha_registro, p.*, q.capital > p.capital_pagado AS pendiente,
               p.capital_pagado + p.interes_pagado + p.ajuste_pagado - p.descuento_pagado AS pagado
          FROM unnest(pCuotas) AS q
         CROSS JOIN LATERAL (SELECT coalesce(sum(importe_cuota), 0) AS capital_pagado,
                                    coalesce(sum(importe_tim), 0) AS interes_pagado,
                                    coalesce(sum(importe_ipm), 0) AS ajuste_pagado,
                                    coalesce(sum(importe_descuento), 0) AS descuento_pagado,
                                    array_agg(fecha_pago) AS fechas, array_agg(importe_cuota) AS amortizados
                               FROM cta_cte_renta_pago
                              WHERE cta_cte_renta_pago.cta_cte_renta_id = q.cta_cte_renta_id
                                AND cta_cte_renta_pago.cuota = q.cuota) AS p
    ), tramo AS MATERIALIZED (
        -- A settled instalment has no stretch; a pending one, one for each payment and one up to pAl.
        SELECT c.cta_cte_renta_id, c.cuota, c.sec_ejec, c.tributo, c.fecha_vencimiento,
               primero.vencimiento AS primer_vencimiento,
               c.capital - coalesce(sum(t.amortizado) OVER anteriores, 0) AS capital_del_tramo,
               greatest(c.fecha_vencimiento, c.fecha_registro, max(t.hasta) OVER anteriores) AS desde, t.hasta,
               row_number() OVER anteriores AS orden
          FROM pagado c
          JOIN LATERAL (SELECT * FROM unnest(c.fechas, c.amortizados)
                        UNION ALL
                        SELECT pAl, 0) AS t (hasta, amortizado) ON c.pendiente
          LEFT JOIN LATERAL (SELECT p.vencimiento
                               FROM primera p
                              WHERE p.cta_cte_renta_id = c.cta_cte_renta_id AND p.primera_cuota < c.cuota) AS primero
                 ON true
        WINDOW anteriores AS (PARTITION BY c.cta_cte_renta_id, c.cuota ORDER BY t.hasta, t.amortizado DESC
                              ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING)
    ), por_tramo AS MATERIALIZED (
        -- The adjustment of each stretch is the rise since the end of the one before.
        -- Interest takes the running sum at the start of the stretch and after its end from the rows of
        -- their months, joined at once; a month without a row looks for the last one before it.
        SELECT t.cta_cte_renta_id, t.cuota,
               CASE WHEN t.hasta <= t.desde THEN 0.00
                    ELSE round(t.capital_del_tramo
                               * (CASE WHEN h.inicio IS NULL
                                       THEN (SELECT tasa FROM pago.tasa_antes_de(t.sec_ejec, t.tributo, t.hasta + 1))
                                       ELSE h.antes + h.tim * (t.hasta + 1 - h.inicio)
                                  END
                                  - CASE WHEN d.inicio IS NULL
                                         THEN (SELECT tasa FROM pago.tasa_antes_de(t.sec_ejec, t.tributo, t.desde + 1))
                                         ELSE d.antes + d.tim * (t.desde + 1 - d.inicio)
                                    END) / 100 / 30, 2)
               END AS interes,
               round(t.capital_del_tramo * (a.alza - lag(a.alza, 1, 0) OVER (PARTITION BY t.cta_cte_renta_id,
                                                                                t.cuota ORDER BY t.orden)),
                     2) AS ajuste
          FROM tramo t
          LEFT JOIN pago.tasa_acumulada d
            ON (d.sec_ejec, d.tributo, d.inicio) = (t.sec_ejec, t.tributo, pago.mes_de(t.desde + 1))
          LEFT JOIN pago.tasa_acumulada h
            ON (h.sec_ejec, h.tributo, h.inicio) = (t.sec_ejec, t.tributo, pago.mes_de(t.hasta + 1))
          LEFT JOIN LATERAL pago.alza_de_precios(t.sec_ejec, t.tributo, t.primer_vencimiento,
                                                 least(t.hasta, t.fecha_vencimiento)) AS a
                 ON t.primer_vencimiento IS NOT NULL
    ), devengado AS MATERIALIZED (
        SELECT t.cta_cte_renta_id, t.cuota, sum(t.interes) AS interes, coalesce(sum(t.ajuste), 0) AS ajuste
          FROM por_tramo t
         GROUP BY t.cta_cte_renta_id, t.cuota
    ), acumulado AS MATERIALIZED (
        -- A later prorogation or a lower rate never takes back what was already collected.
        SELECT c.*,
               CASE WHEN c.pendiente THEN greatest(c.importe_tim + d.interes, c.interes_pagado)
                    ELSE c.interes_pagado
               END AS interes,
               CASE WHEN c.pendiente THEN greatest(c.importe_ipm + d.ajuste, c.ajuste_pagado)
                    ELSE c.ajuste_pagado
               END AS ajuste
          FROM pagado c
          LEFT JOIN devengado d USING (cta_cte_renta_id, cuota)
    ), con_beneficio AS MATERIALIZED (
        -- Few instalments have a benefit in force: the others skip the search.
        SELECT c.*,
               CASE WHEN c.pendiente AND EXISTS (
                        SELECT FROM pago.beneficio b
                         WHERE b.sec_ejec = c.sec_ejec AND b.tributo = c.tributo
                           AND b.ano_aplicacion = c.ano_aplicacion AND b.cuota = c.cuota
                           AND pAl BETWEEN coalesce(b.vigencia_inicio, pAl) AND coalesce(b.vigencia_fin, pAl))
                    THEN (SELECT pago.mejor_beneficio(u, c.interes, c.ajuste, pAl)
                            FROM unnest(pCuotas) AS u
                           WHERE u.cta_cte_renta_id = c.cta_cte_renta_id AND u.cuota = c.cuota)
               END AS beneficio
          FROM acumulado c
    ), con_descuento AS (
        SELECT b.*,
               CASE WHEN b.pendiente
                    THEN least(coalesce((b.beneficio).descuento, 0), b.capital + b.interes + b.ajuste - b.pagado)
                    ELSE b.descuento_pagado
               END AS descuento,
               coalesce((b.beneficio).amnistia, false) AS amnistia
          FROM con_beneficio b
    )
    SELECT c.cta_cte_renta_id, c.cuota,
           (c.capital, c.interes, c.ajuste, c.descuento, c.pagado,
            c.capital + c.interes + c.ajuste - c.descuento - c.pagado, c.capital - c.capital_pagado,
            c.interes - c.interes_pagado, c.ajuste - c.ajuste_pagado, c.amnistia)::pago.estado_cuota
      FROM con_descuento c;
END $$;

CREATE FUNCTION pago.deuda(pCuota pago.cuota_vigente, pAl date) RETURNS pago.estado_cuota
LANGUAGE sql STABLE
RETURN (SELECT deuda FROM pago.deudas(ARRAY[pCuota], pAl));

-- A row of tmp_cta_cte.
CREATE TYPE pago.cuota_cta_cte AS (
    sec_ejec            numeric(6),
    tributo             numeric(6),
    cta_cte_renta_id    numeric(10),
    cuota               numeric(2),
    importe_cuota       numeric(18,2),
    importe_tim         numeric(18,2),
    importe_ipm         numeric(18,2),
    amnistiable         varchar(1),
    amnistiadora        varchar(1),
    fecha_vencimiento   date,
    ano_aplicacion      numeric(4),
    propietario_id      numeric(10),
    importe_descuento   numeric(18,2),
    descripcion_tributo varchar(150),
    situacion           varchar(1),
    pago_a_cuenta       numeric(18,2),
    -- beside the columns of the work table
    numero_recibo_emision numeric(10),
    importe_emision     numeric(18,2)
);

-- These instalments of the taxpayer as they stand today, in their order.
CREATE FUNCTION pago.estado_de_cuotas(pPropietarioId numeric, pCuotas pago.cuota_vigente[])
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN QUERY
    SELECT q.sec_ejec, q.tributo, q.cta_cte_renta_id, q.cuota, (d.deuda).capital::numeric(18,2),
           (d.deuda).interes::numeric(18,2), (d.deuda).ajuste::numeric(18,2),
           (CASE WHEN (d.deuda).amnistia THEN 'S' ELSE 'N' END)::varchar(1), 'N'::varchar(1), q.fecha_vencimiento,
           q.ano_aplicacion::numeric(4), pPropietarioId::numeric(10), (d.deuda).descuento::numeric(18,2),
           r.nombre::varchar(150), (CASE WHEN (d.deuda).capital_pendiente > 0 THEN 'P' ELSE 'C' END)::varchar(1),
           (d.deuda).pagado::numeric(18,2), q.numero_recibo_emision, q.importe_emision
      FROM unnest(pCuotas) AS q
      JOIN pago.deudas(pCuotas, util.hoy()) AS d USING (cta_cte_renta_id, cuota)
      JOIN tributo r ON (r.sec_ejec, r.tributo) = (q.sec_ejec, q.tributo)
     ORDER BY q.ano_aplicacion, q.cuota;
END $$;

-- The taxpayer's instalments of every year as they stand today: all of them when pTodas is S, otherwise
-- the pending ones.
CREATE FUNCTION pago.estado_cta_cte(pPropietarioId numeric, pTodas text, pSecEjec numeric)
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    vCuotas pago.cuota_vigente[];
BEGIN
    -- A settled instalment never changes again, and only the pending ones are worked out. An account
    -- whose payments have reached all its principal is passed over whole: no instalment takes more.
    SELECT array_agg(q)
      INTO vCuotas
      FROM cta_cte_renta_persona t
      JOIN pago.cuota_vigente q USING (cta_cte_renta_id)
     WHERE t.sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId AND q.pagable
       AND t.cta_cte_renta_id IN (
               SELECT t.cta_cte_renta_id
                WHERE pTodas = 'S'
                   OR (SELECT sum(k.importe_cuota + k.importe_emision)
                         FROM cta_cte_renta_cuota k
                        WHERE k.cta_cte_renta_id = t.cta_cte_renta_id)
                      > (SELECT coalesce(sum(p.importe_cuota), 0)
                           FROM cta_cte_renta_pago p
                          WHERE p.cta_cte_renta_id = t.cta_cte_renta_id));
    RETURN QUERY SELECT * FROM pago.estado_de_cuotas(pPropietarioId, vCuotas) WHERE pTodas = 'S' OR situacion = 'P';
END $$;

-- Leaves in tmp_cta_cte what pago.estado_cta_cte answers.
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
        sec_ejec, tributo, cta_cte_renta_id, cuota, importe_cuota, importe_tim, importe_ipm, amnistiable,
        amnistiadora, fecha_vencimiento, ano_aplicacion, propietario_id, importe_descuento, descripcion_tributo,
        situacion, pago_a_cuenta)
    SELECT sec_ejec, tributo, cta_cte_renta_id, cuota, importe_cuota, importe_tim, importe_ipm, amnistiable,
           amnistiadora, fecha_vencimiento, ano_aplicacion, propietario_id, importe_descuento, descripcion_tributo,
           situacion, pago_a_cuenta
      FROM pago.estado_cta_cte(pPropietarioId, pTodas, pSecEjec);
END $$;

-- What pago.estado_cta_cte answers of the instalments named by pCuentas and pCuotas alone, whatever their
-- state.
CREATE FUNCTION pago.estado_de_cuotas(pPropietarioId numeric, pSecEjec numeric, pCuentas numeric[],
                                      pCuotas numeric[])
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE plpgsql STABLE AS $$
DECLARE
    vCuotas pago.cuota_vigente[];
BEGIN
    SELECT array_agg(q)
      INTO vCuotas
      FROM unnest(pCuentas, pCuotas) AS k (cta_cte_renta_id, cuota)
      JOIN cta_cte_renta_persona t USING (cta_cte_renta_id)
      JOIN pago.cuota_vigente q USING (cta_cte_renta_id, cuota)
     WHERE t.sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId AND q.pagable;
    RETURN QUERY SELECT * FROM pago.estado_de_cuotas(pPropietarioId, vCuotas);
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

-- The first half of a payment: answers 0 with the instalment locked, as whoever deletes an account locks
-- them (the account before the instalment), or a code of mensaje_error.
CREATE FUNCTION pago.tomar_cuota(
    OUT vRespuesta1 smallint,
    OUT vCuota pago.cuota_vigente,
    pPropietarioId numeric,
    pSecEjec numeric,
    pCtaCteRentaId numeric,
    pAnoAplicacion numeric,
    pCuota numeric,
    pImporte numeric,
    pNumeroRecibo text)
LANGUAGE plpgsql AS $$
DECLARE
    IMPORTE_NO_VALIDO CONSTANT smallint := 11;
    SIN_RECIBO        CONSTANT smallint := 12;
    SIN_CUENTA        CONSTANT smallint := 13;
    SIN_CUOTA         CONSTANT smallint := 14;
BEGIN
    IF pImporte IS NULL OR pImporte <= 0 OR pImporte <> round(pImporte, 2) THEN
        vRespuesta1 := IMPORTE_NO_VALIDO;
        RETURN;
    ELSIF coalesce(trim(pNumeroRecibo), '') = '' THEN
        vRespuesta1 := SIN_RECIBO;
        RETURN;
    END IF;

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
    vRespuesta1 := 0;
END $$;

-- The second half: answers 0 having recorded the payment of a locked instalment that owes d, or a code of
-- mensaje_error having written nothing. Only the payment that settles earns the discount. Interest
-- first, then adjustment, then principal.
CREATE FUNCTION pago.asentar_pago(pCuota pago.cuota_vigente, d pago.estado_cuota, pImporte numeric,
                                  pNumeroRecibo text, pNota text)
RETURNS smallint
LANGUAGE plpgsql AS $$
DECLARE
    YA_CANCELADA    CONSTANT smallint := 15;
    EXCEDE_LA_DEUDA CONSTANT smallint := 16;
    vDescuento numeric;
    vInteres numeric;
    vAjuste numeric;
BEGIN
    IF d.capital_pendiente <= 0 THEN
        RETURN YA_CANCELADA;
    ELSIF pImporte > d.saldo THEN
        RETURN EXCEDE_LA_DEUDA;
    END IF;
    vDescuento := CASE WHEN pImporte = d.saldo THEN d.descuento ELSE 0 END;
    vInteres := least(pImporte + vDescuento, d.interes_pendiente);
    vAjuste := least(pImporte + vDescuento - vInteres, d.ajuste_pendiente);
    INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, importe_tim,
                                    importe_ipm, importe_descuento, fecha_pago, numero_recibo, nota)
    VALUES (pCuota.sec_ejec, pCuota.cta_cte_renta_id, pCuota.cuota, pImporte + vDescuento - vInteres - vAjuste,
            vInteres, vAjuste, vDescuento, util.hoy(), pNumeroRecibo, pNota);
    RETURN 0;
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
    vTomada record;
BEGIN
    SELECT * INTO vTomada
      FROM pago.tomar_cuota(pPropietarioId, pSecEjec, pCtaCteRentaId, pAnoAplicacion, pCuota, pImporte,
                            pNumeroRecibo);
    vRespuesta1 := vTomada.vRespuesta1;
    IF vRespuesta1 = 0 THEN
        vRespuesta1 := pago.asentar_pago(vTomada.vCuota, pago.deuda(vTomada.vCuota, util.hoy()), pImporte,
                                         pNumeroRecibo, pNota);
    END IF;
END $$;

-- The instalments of one receipt, in their order, in a single call: a cashier waits for every round trip.
-- Answers 0, or the code of the first that was refused, having paid none after it. All are locked first
-- and their debts worked out at once, unless one comes twice: the second must see the first's payment.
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
DECLARE
    vTotal integer := coalesce(array_length(pCtaCteRentaIds, 1), 0);
    vTomadas pago.cuota_vigente[] := '{}';
    vTomada record;
    vDeudas pago.estado_cuota[];
BEGIN
    vRespuesta1 := 0;
    IF vTotal = 0 THEN
        RETURN;
    ELSIF (SELECT count(DISTINCT (c, q)) FROM unnest(pCtaCteRentaIds, pCuotas) AS k (c, q)) < vTotal THEN
        FOR i IN 1 .. vTotal LOOP
            vRespuesta1 := pago.paga_cuota(pPropietarioId, pSecEjec, pCtaCteRentaIds[i], pAnosAplicacion[i],
                                           pCuotas[i], pImportes[i], pNumeroRecibo);
            EXIT WHEN vRespuesta1 <> 0;
        END LOOP;
        RETURN;
    END IF;

    FOR i IN 1 .. vTotal LOOP
        SELECT * INTO vTomada
          FROM pago.tomar_cuota(pPropietarioId, pSecEjec, pCtaCteRentaIds[i], pAnosAplicacion[i], pCuotas[i],
                                pImportes[i], pNumeroRecibo);
        EXIT WHEN vTomada.vRespuesta1 <> 0;
        vTomadas := vTomadas || vTomada.vCuota;
    END LOOP;
    SELECT array_agg(d.deuda ORDER BY k.ordinality)
      INTO vDeudas
      FROM unnest(vTomadas) WITH ORDINALITY AS k
      JOIN pago.deudas(vTomadas, util.hoy()) AS d USING (cta_cte_renta_id, cuota);
    -- Those taken before a refusal are tried first: one of them may have been refused before it.
    FOR i IN 1 .. coalesce(array_length(vTomadas, 1), 0) LOOP
        vRespuesta1 := pago.asentar_pago(vTomadas[i], vDeudas[i], pImportes[i], pNumeroRecibo, NULL);
        IF vRespuesta1 <> 0 THEN
            RETURN;
        END IF;
    END LOOP;
    vRespuesta1 := coalesce(vTomada.vRespuesta1, 0);
END $$;

-- pago.paga_cuotas, then the instalments it paid as pago.estado_de_cuotas answers them, in one call and while
-- it holds their locks. Each row answers 0; a refusal answers one row with its code and no instalment.
CREATE FUNCTION pago.cobra_cuotas(
    pPropietarioId numeric,
    pSecEjec numeric,
    pCtaCteRentaIds numeric[],
    pAnosAplicacion numeric[],
    pCuotas numeric[],
    pImportes numeric[],
    pNumeroRecibo text)
RETURNS TABLE (respuesta smallint, cuota pago.cuota_cta_cte)
LANGUAGE plpgsql AS $$
DECLARE
    vRespuesta smallint := pago.paga_cuotas(pPropietarioId, pSecEjec, pCtaCteRentaIds, pAnosAplicacion, pCuotas,
                                            pImportes, pNumeroRecibo);
BEGIN
    IF vRespuesta <> 0 THEN
        RETURN QUERY SELECT vRespuesta, NULL::pago.cuota_cta_cte;
    ELSE
        RETURN QUERY SELECT 0::smallint, e
                       FROM pago.estado_de_cuotas(pPropietarioId, pSecEjec, pCtaCteRentaIds, pCuotas) AS e;
    END IF;
END $$;
