-- What an instalment owes on a given day, and its payment. The rules are in docs/calculations.md.

DROP SCHEMA IF EXISTS pago CASCADE;
CREATE SCHEMA pago;

-- Instalments with the due date now in force. A carried one keeps the date that its balance stated. Only a
-- prorogued due date is looked up, in the small index of those.
CREATE VIEW pago.cuota_vigente AS
SELECT c.sec_ejec, c.tributo, c.ano_aplicacion, q.cta_cte_renta_id, q.cuota,
       q.importe_cuota + q.importe_emision AS capital, q.importe_tim, q.importe_ipm, q.fecha_registro,
       coalesce(p.fecha_vencimiento_prorroga, q.fecha_vencimiento) AS fecha_vencimiento,
       c.saldo_inicial_id IS NOT NULL AS trasladada, c.estado_proceso = 'A' AS pagable,
       q.numero_recibo_emision, q.importe_emision, c.saldada
  FROM cta_cte_renta c
  JOIN cta_cte_renta_cuota q USING (cta_cte_renta_id)
  LEFT JOIN tributo_periodo_cuota p
    ON (p.sec_ejec, p.tributo, p.ano_aplicacion, p.cuota) = (c.sec_ejec, c.tributo, c.ano_aplicacion, q.cuota)
   AND c.saldo_inicial_id IS NULL AND p.fecha_vencimiento_prorroga IS NOT NULL;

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

-- Every instalment that a discount or an amnesty names, with its window and whether its bracket is open to
-- all (names no block side): what a payer's debts look up to know whether a benefit may be in force, in one
-- indexed look-up. Made again from the benefits whenever they change.
CREATE TABLE pago.cuota_beneficiada (
    sec_ejec        numeric NOT NULL,
    tributo         numeric NOT NULL,
    ano_aplicacion  numeric NOT NULL,
    cuota           numeric NOT NULL,
    vigencia_inicio date,
    vigencia_fin    date,
    para_todos      boolean NOT NULL
);
CREATE INDEX ON pago.cuota_beneficiada (sec_ejec, tributo, ano_aplicacion, cuota);

CREATE FUNCTION pago.reunir_beneficios() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    -- One at a time: each rebuild reads what those before it committed.
    LOCK TABLE pago.cuota_beneficiada IN EXCLUSIVE MODE;
    DELETE FROM pago.cuota_beneficiada;
    INSERT INTO pago.cuota_beneficiada (sec_ejec, tributo, ano_aplicacion, cuota, vigencia_inicio, vigencia_fin,
                                        para_todos)
    SELECT b.sec_ejec, b.tributo, b.ano_aplicacion, b.cuota, b.vigencia_inicio, b.vigencia_fin,
           NOT EXISTS (SELECT
                         FROM descuento_cuadra_lado l
                        WHERE (l.sec_ejec, l.tributo, l.ano_aplicacion, l.tramo)
                            = (b.sec_ejec, b.tributo, b.ano_aplicacion, b.tramo))
      FROM descuento_cuota b
     UNION ALL
    SELECT b.sec_ejec, b.tributo, b.ano_aplicacion, b.cuota, b.vigencia_inicio, b.vigencia_fin,
           NOT EXISTS (SELECT
                         FROM amnistia_cuadra_lado l
                        WHERE (l.sec_ejec, l.tributo, l.ano_aplicacion, l.tramo)
                            = (b.sec_ejec, b.tributo, b.ano_aplicacion, b.tramo))
      FROM amnistia_cuota b;
END $$;

CREATE FUNCTION pago.beneficios_cambiados() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pago.reunir_beneficios();
    RETURN NULL;
END $$;

-- Always, as the rates' own.
CREATE TRIGGER reunir_beneficios AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON descuento_cuota
FOR EACH STATEMENT EXECUTE FUNCTION pago.beneficios_cambiados();
CREATE TRIGGER reunir_beneficios AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON amnistia_cuota
FOR EACH STATEMENT EXECUTE FUNCTION pago.beneficios_cambiados();
CREATE TRIGGER reunir_beneficios AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON descuento_cuadra_lado
FOR EACH STATEMENT EXECUTE FUNCTION pago.beneficios_cambiados();
CREATE TRIGGER reunir_beneficios AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON amnistia_cuadra_lado
FOR EACH STATEMENT EXECUTE FUNCTION pago.beneficios_cambiados();
ALTER TABLE descuento_cuota ENABLE ALWAYS TRIGGER reunir_beneficios;
ALTER TABLE amnistia_cuota ENABLE ALWAYS TRIGGER reunir_beneficios;
ALTER TABLE descuento_cuadra_lado ENABLE ALWAYS TRIGGER reunir_beneficios;
ALTER TABLE amnistia_cuadra_lado ENABLE ALWAYS TRIGGER reunir_beneficios;
SELECT pago.reunir_beneficios();

CREATE AGGREGATE pago.producto(numeric) (SFUNC = numeric_mul, STYPE = numeric, INITCOND = '1');

-- Each month's rates beside the sum of rate × days of every earlier month, so that the interest of any
-- stretch takes two look-ups however old the debt. Made again from mes_aplicacion whenever it changes.
CREATE TABLE pago.tasa_acumulada (
    sec_ejec numeric(6),
    tributo  numeric(6),
    inicio   date,
    fin      date NOT NULL,  -- the first day of the next month
    tim      numeric(6,2) NOT NULL,
    ipm      numeric(8,4) NOT NULL,
    antes    numeric NOT NULL,
    PRIMARY KEY (sec_ejec, tributo, inicio)
);

-- For each month of pago.tasa_acumulada and a year around them, the next pago.ventana() months from it
-- as arrays: the days from its start to each month's, and the one after the last; each month's sum of
-- rate × days before it and its rate; and the product of the price index of the months before it since the
-- first. So the debts of an account, whose due dates lie within a year, take one look-up for all their rates
-- and rises, and find a day's month by a search of whole numbers.
CREATE TABLE pago.tasa_ventana (
    sec_ejec numeric(6),
    tributo  numeric(6),
    inicio   date,
    dias     integer[] NOT NULL,
    antes    numeric[] NOT NULL,
    tim      numeric[] NOT NULL,
    alza     numeric[] NOT NULL,
    PRIMARY KEY (sec_ejec, tributo, inicio)
);

CREATE FUNCTION pago.ventana() RETURNS integer
LANGUAGE sql IMMUTABLE
RETURN 24;

CREATE FUNCTION pago.mes_de(pDia date) RETURNS date
LANGUAGE sql IMMUTABLE STRICT
RETURN pDia - extract(day FROM pDia)::integer + 1;

CREATE FUNCTION pago.acumular_tasas() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    -- One at a time: each rebuild reads what those before it committed.
    LOCK TABLE pago.tasa_acumulada, pago.tasa_ventana IN EXCLUSIVE MODE;
    DELETE FROM pago.tasa_acumulada;
    INSERT INTO pago.tasa_acumulada (sec_ejec, tributo, inicio, fin, tim, ipm, antes)
    SELECT sec_ejec, tributo, inicio, fin, tim, ipm,
           coalesce(sum(tim * (fin - inicio)) OVER (PARTITION BY sec_ejec, tributo ORDER BY inicio
                                                    ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0.00)
      FROM mes_aplicacion,
           LATERAL (SELECT make_date(ano_aplicacion::integer, mes_aplicacion::integer, 1)) AS mes (inicio),
           LATERAL (SELECT (inicio + interval '1 month')::date) AS siguiente (fin);
    DELETE FROM pago.tasa_ventana;
    -- Every month of the rates and a year around them, looked up as pago.tasa_antes_de and
    -- pago.alza_de_precios would: a month without a row holds the sum at its start and no rate.
    INSERT INTO pago.tasa_ventana (sec_ejec, tributo, inicio, dias, antes, tim, alza)
    SELECT b.sec_ejec, b.tributo, b.inicio,
           array_append(array_agg(v.mes - b.inicio ORDER BY v.k),
                        (b.inicio + pago.ventana() * interval '1 month')::date - b.inicio),
           array_agg(coalesce(m.antes, a.antes + a.tim * (least(v.mes, a.fin) - a.inicio), 0.00) ORDER BY v.k),
           array_agg(coalesce(m.tim, 0.00) ORDER BY v.k),
           array_agg(v.alza ORDER BY v.k)
      FROM (SELECT sec_ejec, tributo,
                   generate_series(min(inicio) - interval '1 year', max(inicio) + interval '1 year',
                                   interval '1 month')::date AS inicio
              FROM pago.tasa_acumulada
             GROUP BY sec_ejec, tributo) AS b
     CROSS JOIN LATERAL (
           SELECT k, mes,
                  -- The product of the months before this one since the window began, as pago.producto.
                  (SELECT coalesce(pago.producto(1 + x.ipm * 0.01), 1)
                     FROM pago.tasa_acumulada x
                    WHERE (x.sec_ejec, x.tributo) = (b.sec_ejec, b.tributo) AND x.inicio >= b.inicio
                      AND x.inicio < mes) AS alza
             FROM generate_series(0, pago.ventana() - 1) AS k,
                  LATERAL (SELECT (b.inicio + k * interval '1 month')::date) AS d (mes)) AS v
      LEFT JOIN pago.tasa_acumulada m ON (m.sec_ejec, m.tributo, m.inicio) = (b.sec_ejec, b.tributo, v.mes)
      LEFT JOIN LATERAL (SELECT *
                           FROM pago.tasa_acumulada a
                          WHERE (a.sec_ejec, a.tributo) = (b.sec_ejec, b.tributo) AND a.inicio < v.mes
                          ORDER BY a.inicio DESC
                          LIMIT 1) AS a ON m.inicio IS NULL
     GROUP BY b.sec_ejec, b.tributo, b.inicio;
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

-- Rate × days of every day before pDia, a month without a row counting 0: the last row that begins by
-- then, in one look-up.
CREATE FUNCTION pago.tasa_antes_de(pSecEjec numeric, pTributo numeric, pDia date)
RETURNS TABLE (tasa numeric)
LANGUAGE sql STABLE AS $$
SELECT coalesce((SELECT antes + tim * (least(pDia, fin) - inicio)
                   FROM pago.tasa_acumulada
                  WHERE sec_ejec = pSecEjec AND tributo = pTributo AND inicio <= pDia
                  ORDER BY inicio DESC
                  LIMIT 1), 0)
$$;

-- Of the accounts given, whether their payments have reached all their principal: then no instalment of
-- theirs takes more. One without instalments owes nothing.
CREATE FUNCTION pago.saldadas(pCuentas numeric[])
RETURNS TABLE (cta_cte_renta_id numeric, saldada boolean)
LANGUAGE sql STABLE AS $$
SELECT k.id,
       NOT coalesce((SELECT sum(q.importe_cuota + q.importe_emision)
                       FROM cta_cte_renta_cuota q
                      WHERE q.cta_cte_renta_id = k.id)
                    > (SELECT coalesce(sum(p.importe_cuota), 0)
                         FROM cta_cte_renta_pago p
                        WHERE p.cta_cte_renta_id = k.id), false)
  FROM (SELECT DISTINCT id FROM unnest(pCuentas) AS id) AS k
$$;

-- Marks the accounts given as they stand. Each is locked first and read after, by a statement of its own,
-- so that two writers of one account mark it in turn, the second seeing what the first committed.
CREATE FUNCTION pago.marcar_saldadas(pCuentas numeric[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FROM cta_cte_renta
      WHERE cta_cte_renta_id = ANY (pCuentas)
      ORDER BY cta_cte_renta_id
        FOR NO KEY UPDATE;
    UPDATE cta_cte_renta c
       SET saldada = s.saldada
      FROM pago.saldadas(pCuentas) AS s
     WHERE c.cta_cte_renta_id = s.cta_cte_renta_id AND c.saldada <> s.saldada;
END $$;

-- Marks every account as it stands, in one pass over all instalments and payments, as pago.saldadas would:
-- for a load, or a statement that wrote too many accounts to take one at a time. Writers of accounts wait
-- for it, and it reads what they committed.
CREATE FUNCTION pago.marcar_todas() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    LOCK TABLE cta_cte_renta IN SHARE ROW EXCLUSIVE MODE;
    UPDATE cta_cte_renta c
       SET saldada = NOT coalesce(q.capital > coalesce(p.pagado, 0), false)
      FROM cta_cte_renta k
      LEFT JOIN (SELECT cta_cte_renta_id, sum(importe_cuota + importe_emision) AS capital
                   FROM cta_cte_renta_cuota
                  GROUP BY cta_cte_renta_id) AS q USING (cta_cte_renta_id)
      LEFT JOIN (SELECT cta_cte_renta_id, sum(importe_cuota) AS pagado
                   FROM cta_cte_renta_pago
                  GROUP BY cta_cte_renta_id) AS p USING (cta_cte_renta_id)
     WHERE c.cta_cte_renta_id = k.cta_cte_renta_id
       AND c.saldada <> NOT coalesce(q.capital > coalesce(p.pagado, 0), false);
END $$;

-- Marks the accounts given, or every account when they are more than a pass over all costs.
CREATE FUNCTION pago.marcar(pCuentas numeric[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF cardinality(pCuentas) > 20000 THEN
        PERFORM pago.marcar_todas();
    ELSIF cardinality(pCuentas) > 0 THEN
        PERFORM pago.marcar_saldadas(pCuentas);
    END IF;
END $$;

-- A payment recorded can only settle an account, so only the accounts that it seems to settle are locked,
-- as pago.marcar_saldadas does: two cashiers who pay one account at once do not wait for each other. Any
-- other change to a payment or an instalment may leave an account owing again, and marks every account it
-- touched.
CREATE FUNCTION pago.pagos_asentados() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    -- Given as a value, so that pago.saldadas is folded into the query that takes it; one for each payment.
    vAsentadas numeric[] := ARRAY(SELECT cta_cte_renta_id FROM nuevas);
    vSaldadas numeric[];
BEGIN
    IF cardinality(vAsentadas) > 20000 THEN
        PERFORM pago.marcar_todas();
        RETURN NULL;
    END IF;
    SELECT array_agg(cta_cte_renta_id)
      INTO vSaldadas
      FROM (SELECT c.cta_cte_renta_id
              FROM cta_cte_renta c
              JOIN pago.saldadas(vAsentadas) AS s USING (cta_cte_renta_id)
             WHERE s.saldada AND NOT c.saldada
             ORDER BY c.cta_cte_renta_id
               FOR NO KEY UPDATE OF c) AS c;
    IF vSaldadas IS NOT NULL THEN
        UPDATE cta_cte_renta c
           SET saldada = true
          FROM pago.saldadas(vSaldadas) AS s
         WHERE c.cta_cte_renta_id = s.cta_cte_renta_id AND s.saldada AND NOT c.saldada;
    END IF;
    RETURN NULL;
END $$;

CREATE FUNCTION pago.cuentas_cambiadas() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        PERFORM pago.marcar_todas();
    ELSIF TG_OP = 'INSERT' THEN
        PERFORM pago.marcar(ARRAY(SELECT cta_cte_renta_id FROM nuevas));
    ELSIF TG_OP = 'DELETE' THEN
        PERFORM pago.marcar(ARRAY(SELECT cta_cte_renta_id FROM viejas));
    ELSE
        PERFORM pago.marcar(ARRAY(SELECT cta_cte_renta_id FROM viejas UNION SELECT cta_cte_renta_id FROM nuevas));
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER pagos_asentados AFTER INSERT ON cta_cte_renta_pago
REFERENCING NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION pago.pagos_asentados();
CREATE TRIGGER pagos_cambiados AFTER UPDATE ON cta_cte_renta_pago
REFERENCING OLD TABLE AS viejas NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
CREATE TRIGGER pagos_borrados AFTER DELETE ON cta_cte_renta_pago
REFERENCING OLD TABLE AS viejas FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
CREATE TRIGGER pagos_vaciados AFTER TRUNCATE ON cta_cte_renta_pago
FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
CREATE TRIGGER cuotas_asentadas AFTER INSERT ON cta_cte_renta_cuota
REFERENCING NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
CREATE TRIGGER cuotas_cambiadas AFTER UPDATE ON cta_cte_renta_cuota
REFERENCING OLD TABLE AS viejas NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
CREATE TRIGGER cuotas_borradas AFTER DELETE ON cta_cte_renta_cuota
REFERENCING OLD TABLE AS viejas FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
CREATE TRIGGER cuotas_vaciadas AFTER TRUNCATE ON cta_cte_renta_cuota
FOR EACH STATEMENT EXECUTE FUNCTION pago.cuentas_cambiadas();
-- Always, as the rates' own; and made true now for whatever was written while they were not there.
ALTER TABLE cta_cte_renta_pago ENABLE ALWAYS TRIGGER pagos_asentados, ENABLE ALWAYS TRIGGER pagos_cambiados,
    ENABLE ALWAYS TRIGGER pagos_borrados, ENABLE ALWAYS TRIGGER pagos_vaciados;
ALTER TABLE cta_cte_renta_cuota ENABLE ALWAYS TRIGGER cuotas_asentadas, ENABLE ALWAYS TRIGGER cuotas_cambiadas,
    ENABLE ALWAYS TRIGGER cuotas_borradas, ENABLE ALWAYS TRIGGER cuotas_vaciadas;
SELECT pago.marcar_todas();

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

-- The rise in prices, as a fraction, from the month of pDesde to the month before that of pHasta.
CREATE FUNCTION pago.alza_de_precios(pSecEjec numeric, pTributo numeric, pDesde date, pHasta date)
RETURNS TABLE (alza numeric)
LANGUAGE sql STABLE AS $$
SELECT greatest(coalesce(pago.producto(1 + ipm * 0.01), 1) - 1, 0)
  FROM pago.tasa_acumulada
 WHERE sec_ejec = pSecEjec AND tributo = pTributo AND inicio >= pago.mes_de(pDesde) AND inicio < pago.mes_de(pHasta)
$$;

-- The same of one day and of one stretch, as values: a query that takes them only for what falls outside
-- its windows carries no plan of theirs.
CREATE FUNCTION pago.tasa_al(pSecEjec numeric, pTributo numeric, pDia date) RETURNS numeric
LANGUAGE sql STABLE
RETURN (SELECT tasa FROM pago.tasa_antes_de(pSecEjec, pTributo, pDia));

CREATE FUNCTION pago.alza(pSecEjec numeric, pTributo numeric, pDesde date, pHasta date) RETURNS numeric
LANGUAGE sql STABLE
RETURN (SELECT alza FROM pago.alza_de_precios(pSecEjec, pTributo, pDesde, pHasta));

CREATE FUNCTION pago.rebaja(pImporte numeric, pPorcentaje numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE
RETURN round(pImporte * least(greatest(pPorcentaje, 0), 100) / 100, 2);

CREATE TYPE pago.devengado AS (interes numeric, ajuste numeric);

-- The interest and adjustment that an instalment with payments has accrued by pAl: each payment ends a
-- stretch, and the next one runs on the principal that it left. Interest takes the running sum of rate x
-- days after each end; the adjustment of each stretch is the rise since the end of the one before.
CREATE FUNCTION pago.devengado_por_tramos(pSecEjec numeric, pTributo numeric, pCtaCteRentaId numeric, pCuota numeric,
                                          pCapital numeric, pVencimiento date, pRegistro date,
                                          pPrimerVencimiento date, pAl date)
RETURNS pago.devengado
LANGUAGE plpgsql STABLE
-- Its plan depends on nothing that a call brings.
SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    vDevengado pago.devengado;
BEGIN
    SELECT sum(e.interes), coalesce(sum(e.ajuste), 0)
      INTO vDevengado
      FROM (SELECT CASE WHEN t.hasta <= t.desde THEN 0.00
                        ELSE round(t.capital_del_tramo * (h.tasa - d.tasa) / 100 / 30, 2)
                   END AS interes,
                   round(t.capital_del_tramo * (a.alza - lag(a.alza, 1, 0) OVER (ORDER BY t.orden)), 2) AS ajuste
              FROM (SELECT pCapital - coalesce(sum(k.amortizado) OVER anteriores, 0) AS capital_del_tramo,
                           greatest(pVencimiento, pRegistro, max(k.hasta) OVER anteriores) AS desde, k.hasta,
                           row_number() OVER anteriores AS orden
                      FROM (SELECT x.fecha_pago, x.importe_cuota
                              FROM cta_cte_renta_pago x
                             WHERE x.cta_cte_renta_id = pCtaCteRentaId AND x.cuota = pCuota
                             UNION ALL
                            SELECT pAl, 0) AS k (hasta, amortizado)
                    WINDOW anteriores AS (ORDER BY k.hasta, k.amortizado DESC
                                          ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING)) AS t
             CROSS JOIN LATERAL pago.tasa_antes_de(pSecEjec, pTributo, t.desde + 1) AS d
             CROSS JOIN LATERAL pago.tasa_antes_de(pSecEjec, pTributo, t.hasta + 1) AS h
              LEFT JOIN LATERAL pago.alza_de_precios(pSecEjec, pTributo, pPrimerVencimiento,
                                                     least(t.hasta, pVencimiento)) AS a
                     ON pPrimerVencimiento IS NOT NULL) AS e;
    RETURN vDevengado;
END $$;

CREATE TYPE pago.beneficio_elegido AS (descuento numeric, amnistia boolean);

-- A pending instalment with all that it has accrued, whose benefits are to be weighed.
CREATE TYPE pago.beneficiable AS (
    sec_ejec         numeric,
    tributo          numeric,
    ano_aplicacion   numeric,
    cta_cte_renta_id numeric,
    cuota            numeric,
    capital          numeric,
    interes          numeric,
    ajuste           numeric
);

-- For each of the pending instalments, the largest benefit in force on pAl, of equal ones a discount before
-- an amnesty; none where none reduces anything. What was paid before a benefit's window opened earns
-- nothing: a benefit forgives debt, it does not refund. A bracket without block sides is for everyone; one
-- with them, for accounts with a property there. All at once, in a plan of its own that only instalments
-- with a benefit in force reach.
CREATE FUNCTION pago.beneficios_elegidos(pCuotas pago.beneficiable[], pAl date)
RETURNS TABLE (cta_cte_renta_id numeric, cuota numeric, beneficio pago.beneficio_elegido)
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN QUERY
    SELECT DISTINCT ON (k.cta_cte_renta_id, k.cuota) k.cta_cte_renta_id, k.cuota,
           (r.descuento, b.es_amnistia)::pago.beneficio_elegido
      FROM unnest(pCuotas) AS k
      JOIN pago.beneficio b
        ON (b.sec_ejec, b.tributo, b.ano_aplicacion, b.cuota) = (k.sec_ejec, k.tributo, k.ano_aplicacion, k.cuota)
       AND pAl BETWEEN coalesce(b.vigencia_inicio, pAl) AND coalesce(b.vigencia_fin, pAl)
     CROSS JOIN LATERAL (
               SELECT pago.rebaja(k.capital - coalesce(sum(x.importe_cuota), 0), b.porcentaje_capital)
                      + pago.rebaja(k.interes - coalesce(sum(x.importe_tim), 0), b.porcentaje_interes)
                      + pago.rebaja(k.ajuste - coalesce(sum(x.importe_ipm), 0), b.porcentaje_ajuste) AS descuento
                 FROM cta_cte_renta_pago x
                WHERE x.cta_cte_renta_id = k.cta_cte_renta_id AND x.cuota = k.cuota
                  AND x.fecha_pago < b.vigencia_inicio) AS r
     WHERE r.descuento > 0
       AND (NOT EXISTS (SELECT
                          FROM pago.beneficio_cuadra_lado l
                         WHERE l.es_amnistia = b.es_amnistia AND l.sec_ejec = b.sec_ejec AND l.tributo = b.tributo
                           AND l.ano_aplicacion = b.ano_aplicacion AND l.tramo = b.tramo)
            OR EXISTS (SELECT
                         FROM cta_cte_renta_dj d
                         JOIN predio_expediente e USING (sec_ejec, predio_expediente_id)
                         JOIN predio p USING (sec_ejec, predio_id)
                         JOIN predio_ubicacion u USING (sec_ejec, predio_ubicacion_id)
                         JOIN pago.beneficio_cuadra_lado l
                           ON l.cuadra_lado_id = u.cuadra_lado_id AND l.estado = 'A'
                          AND l.es_amnistia = b.es_amnistia AND l.sec_ejec = b.sec_ejec AND l.tributo = b.tributo
                          AND l.ano_aplicacion = b.ano_aplicacion AND l.tramo = b.tramo
                        WHERE d.cta_cte_renta_id = k.cta_cte_renta_id))
     ORDER BY k.cta_cte_renta_id, k.cuota, r.descuento DESC, b.es_amnistia;
END $$;

-- Of one pending instalment.
CREATE FUNCTION pago.mejor_beneficio(pSecEjec numeric, pTributo numeric, pAnoAplicacion numeric,
                                     pCtaCteRentaId numeric, pCuota numeric, pCapital numeric, pInteres numeric,
                                     pAjuste numeric, pAl date)
RETURNS pago.beneficio_elegido
LANGUAGE sql STABLE
RETURN (SELECT beneficio
          FROM pago.beneficios_elegidos(ARRAY[(pSecEjec, pTributo, pAnoAplicacion, pCtaCteRentaId, pCuota, pCapital,
                                               pInteres, pAjuste)::pago.beneficiable], pAl));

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

-- What an instalment has accrued and been paid by pAl, before any benefit.
CREATE TYPE pago.devengo AS (
    interes          numeric,
    ajuste           numeric,
    pagado           numeric,
    capital_pagado   numeric,
    interes_pagado   numeric,
    ajuste_pagado    numeric,
    descuento_pagado numeric,
    beneficiable     boolean  -- pending, with a benefit in force for its instalment
);

-- The row of pago.tasa_ventana of the month of pDia, or null: the window that pago.devengo_de takes. Its
-- callers in a hurry look it up in their own query, which a function called for each row would not let them.
CREATE FUNCTION pago.ventana_de(pSecEjec numeric, pTributo numeric, pDia date) RETURNS pago.tasa_ventana
LANGUAGE sql STABLE
RETURN (SELECT w FROM pago.tasa_ventana w WHERE (w.sec_ejec, w.tributo, w.inicio) = (pSecEjec, pTributo, pago.mes_de(pDia)));

-- The one computation of debts, up to their benefits: the listing shows them and the payment collects them.
-- A single query that the planner folds into the query that calls it, so that a payer's instalments are
-- worked out in one plan, made once. It reads only what a pending instalment needs: its payments, and,
-- for the few that have them, its stretches between payments, whose plan is made apart so that the others
-- do not carry it. Its rates and the rise in prices come from pVentana, the account's window: only a date
-- outside it looks them up one by one.
--
-- pPrimerVencimiento is the due date of the account's first instalment, from which the adjustment runs
-- (the first itself rises by nothing), or null when it has none. pVentana is the row of pago.tasa_ventana
-- of the month of that date, or of the instalment's own without it, as pago.ventana_de finds it: the same
-- for all of an account's instalments, so that a caller may look it up once for them. An unsettled
-- instalment accrues interest and adjustment by pAl. A later prorogation or a lower rate never takes back
-- what was already collected.
CREATE FUNCTION pago.devengo_de(pSecEjec numeric, pTributo numeric, pAnoAplicacion numeric, pCtaCteRentaId numeric,
                                pCuota numeric, pCapital numeric, pImporteTim numeric, pImporteIpm numeric,
                                pVencimiento date, pRegistro date, pPrimerVencimiento date,
                                pVentana pago.tasa_ventana, pAl date)
RETURNS SETOF pago.devengo
LANGUAGE sql STABLE AS $$
SELECT g.interes, g.ajuste, p.capital_pagado + p.interes_pagado + p.ajuste_pagado - p.descuento_pagado,
       p.capital_pagado, p.interes_pagado, p.ajuste_pagado, p.descuento_pagado,
       pCapital > p.capital_pagado
       -- Few instalments have a benefit in force, and one of a bracket of block sides only for an account
       -- with a property: the others skip the search, which weighs the rest and passes over a bracket that
       -- is not active or whose block sides hold none of the account's properties. One look-up of the
       -- instalment among those that benefits name, and of a property only when its brackets are all of
       -- block sides.
       AND CASE (SELECT bool_or(b.para_todos)
                   FROM pago.cuota_beneficiada b
                  WHERE (b.sec_ejec, b.tributo, b.ano_aplicacion, b.cuota) = (pSecEjec, pTributo, pAnoAplicacion, pCuota)
                    AND hasta.al BETWEEN coalesce(b.vigencia_inicio, hasta.al) AND coalesce(b.vigencia_fin, hasta.al))
               WHEN true THEN true
               WHEN false THEN EXISTS (SELECT FROM cta_cte_renta_dj d WHERE d.cta_cte_renta_id = pCtaCteRentaId)
               ELSE false
           END
  FROM (SELECT coalesce(sum(x.importe_cuota), 0) AS capital_pagado, coalesce(sum(x.importe_tim), 0) AS interes_pagado,
               coalesce(sum(x.importe_ipm), 0) AS ajuste_pagado,
               coalesce(sum(x.importe_descuento), 0) AS descuento_pagado, count(*) AS pagos
          FROM cta_cte_renta_pago x
         WHERE x.cta_cte_renta_id = pCtaCteRentaId AND x.cuota = pCuota) AS p
  -- pAl and the rate up to it are the same for all of a tribute's instalments: the planner may work them
  -- out once.
 CROSS JOIN LATERAL (
       SELECT pAl AS al,
              (SELECT antes[1] + tim[1] * (extract(day FROM pAl + 1)::integer - 1)
                 FROM pago.tasa_ventana
                WHERE (sec_ejec, tributo, inicio) = (pSecEjec, pTributo, pago.mes_de(pAl + 1))) AS tasa
       OFFSET 0) AS hasta
  -- With payments, the stretches between them. Without, one stretch from the due date, or the registration,
  -- to pAl: the months from the window's first to those of its start and of the end of its rise in prices.
 CROSS JOIN LATERAL (
       SELECT CASE WHEN pCapital > p.capital_pagado AND p.pagos > 0
                   THEN pago.devengado_por_tramos(pSecEjec, pTributo, pCtaCteRentaId, pCuota, pCapital, pVencimiento,
                                                  pRegistro, pPrimerVencimiento, hasta.al)
              END AS devengado,
              greatest(pVencimiento, pRegistro) + 1 AS inicio,
              width_bucket(greatest(pVencimiento, pRegistro) + 1 - (pVentana).inicio, (pVentana).dias) - 1 AS desde,
              width_bucket(least(hasta.al, pVencimiento) - (pVentana).inicio, (pVentana).dias) - 1 AS hasta
       OFFSET 0) AS k
 CROSS JOIN LATERAL (
       SELECT CASE WHEN pCapital <= p.capital_pagado THEN p.interes_pagado
                   ELSE greatest(pImporteTim + CASE
                       WHEN p.pagos > 0 THEN (k.devengado).interes
                       WHEN hasta.al < k.inicio THEN 0.00
                       ELSE round(pCapital * (coalesce(hasta.tasa, pago.tasa_al(pSecEjec, pTributo, hasta.al + 1))
                                              - CASE WHEN k.desde >= 0 AND k.desde < cardinality((pVentana).antes)
                                                     THEN (pVentana).antes[k.desde + 1]
                                                          + (pVentana).tim[k.desde + 1]
                                                            * (k.inicio - (pVentana).inicio - (pVentana).dias[k.desde + 1])
                                                     ELSE pago.tasa_al(pSecEjec, pTributo, k.inicio)
                                                END) / 100 / 30, 2)
                   END, p.interes_pagado)
              END AS interes,
              CASE WHEN pCapital <= p.capital_pagado THEN p.ajuste_pagado
                   ELSE greatest(pImporteIpm + CASE
                       WHEN p.pagos > 0 THEN (k.devengado).ajuste
                       WHEN pPrimerVencimiento IS NULL THEN 0
                       ELSE coalesce(round(pCapital * CASE
                                WHEN k.hasta <= 0 THEN 0
                                WHEN k.hasta < cardinality((pVentana).alza) THEN greatest((pVentana).alza[k.hasta + 1] - 1, 0)
                                ELSE pago.alza(pSecEjec, pTributo, pPrimerVencimiento, least(hasta.al, pVencimiento))
                             END, 2), 0)
                   END, p.ajuste_pagado)
              END AS ajuste
       OFFSET 0) AS g
$$;

-- What an instalment owes, given what it has accrued and the benefit chosen for it, if pending. Only a
-- benefit that leaves something to pay applies.
CREATE FUNCTION pago.estado_de(pCapital numeric, pInteres numeric, pAjuste numeric, pPagado numeric,
                               pCapitalPagado numeric, pInteresPagado numeric, pAjustePagado numeric,
                               pDescuentoPagado numeric, pBeneficio numeric, pAmnistia boolean)
RETURNS SETOF pago.estado_cuota
LANGUAGE sql IMMUTABLE AS $$
SELECT pCapital, pInteres, pAjuste, r.descuento, pPagado, pCapital + pInteres + pAjuste - r.descuento - pPagado,
       pCapital - pCapitalPagado, pInteres - pInteresPagado, pAjuste - pAjustePagado, coalesce(pAmnistia, false)
  FROM (SELECT CASE WHEN pCapital > pCapitalPagado
                    THEN least(coalesce(pBeneficio, 0), pCapital + pInteres + pAjuste - pPagado)
                    ELSE pDescuentoPagado
               END) AS r (descuento)
$$;

-- What an instalment owes on pAl, its benefit weighed on its own.
CREATE FUNCTION pago.deuda_de(pSecEjec numeric, pTributo numeric, pAnoAplicacion numeric, pCtaCteRentaId numeric,
                              pCuota numeric, pCapital numeric, pImporteTim numeric, pImporteIpm numeric,
                              pVencimiento date, pRegistro date, pPrimerVencimiento date, pAl date)
RETURNS SETOF pago.estado_cuota
LANGUAGE sql STABLE AS $$
SELECT e.*
  FROM (SELECT (SELECT w
                  FROM pago.tasa_ventana w
                 WHERE (w.sec_ejec, w.tributo, w.inicio)
                     = (pSecEjec, pTributo, pago.mes_de(coalesce(pPrimerVencimiento, pVencimiento))))
        OFFSET 0) AS v (w)
 CROSS JOIN LATERAL pago.devengo_de(pSecEjec, pTributo, pAnoAplicacion, pCtaCteRentaId, pCuota, pCapital,
                                    pImporteTim, pImporteIpm, pVencimiento, pRegistro, pPrimerVencimiento, v.w,
                                    pAl) AS d
 CROSS JOIN LATERAL (
       SELECT CASE WHEN d.beneficiable
                   THEN pago.mejor_beneficio(pSecEjec, pTributo, pAnoAplicacion, pCtaCteRentaId, pCuota, pCapital,
                                             d.interes, d.ajuste, pAl)
              END AS beneficio
       OFFSET 0) AS m
 CROSS JOIN LATERAL pago.estado_de(pCapital, d.interes, d.ajuste, d.pagado, d.capital_pagado, d.interes_pagado,
                                   d.ajuste_pagado, d.descuento_pagado, (m.beneficio).descuento,
                                   (m.beneficio).amnistia) AS e
$$;

-- The due date from which the adjustment of an instalment runs: that of its account's first, unless it is
-- the first or its account was carried from a balance. A prorogation is looked up in the small index of those.
CREATE FUNCTION pago.primer_vencimiento(pCtaCteRentaId numeric, pCuota numeric, pTrasladada boolean)
RETURNS TABLE (vencimiento date)
LANGUAGE sql STABLE AS $$
SELECT (SELECT coalesce((SELECT p.fecha_vencimiento_prorroga
                            FROM tributo_periodo_cuota p
                           WHERE (p.sec_ejec, p.tributo, p.ano_aplicacion, p.cuota)
                               = (c.sec_ejec, c.tributo, c.ano_aplicacion, f.cuota)
                             AND p.fecha_vencimiento_prorroga IS NOT NULL),
                         f.fecha_vencimiento)
          FROM (SELECT f.cuota, f.fecha_vencimiento
                  FROM cta_cte_renta_cuota f
                 WHERE f.cta_cte_renta_id = pCtaCteRentaId AND f.cuota <= pCuota AND NOT pTrasladada
                 ORDER BY f.cuota
                 LIMIT 1) AS f
          JOIN cta_cte_renta c ON c.cta_cte_renta_id = pCtaCteRentaId)
-- A column of its own, or the query that takes it could not fold pago.deuda_de in.
OFFSET 0
$$;

CREATE FUNCTION pago.deudas(pCuotas pago.cuota_vigente[], pAl date)
RETURNS TABLE (cta_cte_renta_id numeric, cuota numeric, deuda pago.estado_cuota)
LANGUAGE sql STABLE AS $$
SELECT q.cta_cte_renta_id, q.cuota, d::pago.estado_cuota
  FROM unnest(pCuotas) AS q
 CROSS JOIN LATERAL pago.primer_vencimiento(q.cta_cte_renta_id, q.cuota, q.trasladada) AS f
 CROSS JOIN LATERAL pago.deuda_de(q.sec_ejec, q.tributo, q.ano_aplicacion, q.cta_cte_renta_id, q.cuota, q.capital,
                                  q.importe_tim, q.importe_ipm, q.fecha_vencimiento, q.fecha_registro,
                                  f.vencimiento, pAl) AS d
$$;

-- Of one instalment, with its plan kept for the session as its callers' are.
CREATE FUNCTION pago.deuda(pCuota pago.cuota_vigente, pAl date) RETURNS pago.estado_cuota
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT deuda FROM pago.deudas(ARRAY[pCuota], pAl));
END $$;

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

-- An instalment's row of tmp_cta_cte, given what it owes: the one shape of the listing and of the payment.
CREATE FUNCTION pago.fila_cta_cte(pPropietarioId numeric, pSecEjec numeric, pTributo numeric, pAnoAplicacion numeric,
                                  pCtaCteRentaId numeric, pCuota numeric, pVencimiento date,
                                  pNumeroReciboEmision numeric, pImporteEmision numeric, pDescripcionTributo text,
                                  pCapital numeric, pInteres numeric, pAjuste numeric, pDescuento numeric,
                                  pPagado numeric, pCapitalPendiente numeric, pAmnistia boolean)
RETURNS pago.cuota_cta_cte
LANGUAGE sql IMMUTABLE
RETURN ROW(pSecEjec, pTributo, pCtaCteRentaId, pCuota, pCapital::numeric(18,2), pInteres::numeric(18,2),
           pAjuste::numeric(18,2), (CASE WHEN pAmnistia THEN 'S' ELSE 'N' END)::varchar(1), 'N'::varchar(1),
           pVencimiento, pAnoAplicacion::numeric(4), pPropietarioId::numeric(10), pDescuento::numeric(18,2),
           pDescripcionTributo::varchar(150), (CASE WHEN pCapitalPendiente > 0 THEN 'P' ELSE 'C' END)::varchar(1),
           pPagado::numeric(18,2), pNumeroReciboEmision, pImporteEmision)::pago.cuota_cta_cte;

-- An instalment of the taxpayer as it stands today, as a row of tmp_cta_cte. Folded into its callers'
-- queries as pago.deuda_de is.
CREATE FUNCTION pago.cuota_de(pPropietarioId numeric, pSecEjec numeric, pTributo numeric, pAnoAplicacion numeric,
                              pCtaCteRentaId numeric, pCuota numeric, pCapital numeric, pImporteTim numeric,
                              pImporteIpm numeric, pVencimiento date, pRegistro date, pPrimerVencimiento date,
                              pNumeroReciboEmision numeric, pImporteEmision numeric)
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE sql STABLE AS $$
SELECT (pago.fila_cta_cte(pPropietarioId, pSecEjec, pTributo, pAnoAplicacion, pCtaCteRentaId, pCuota, pVencimiento,
                          pNumeroReciboEmision, pImporteEmision, r.nombre, d.capital, d.interes, d.ajuste, d.descuento,
                          d.pagado, d.capital_pendiente, d.amnistia)).*
  FROM pago.deuda_de(pSecEjec, pTributo, pAnoAplicacion, pCtaCteRentaId, pCuota, pCapital, pImporteTim, pImporteIpm,
                     pVencimiento, pRegistro, pPrimerVencimiento, util.hoy()) AS d
  JOIN tributo r ON (r.sec_ejec, r.tributo) = (pSecEjec, pTributo)
$$;

-- The taxpayer's instalments of every year as they stand today, for its callers to order: all of them when
-- pTodas is S, otherwise the pending ones. A settled instalment never changes again, and only the pending
-- ones are worked out; an account marked settled is passed over whole. The benefits of all the instalments that have
-- one in force are weighed at once, in a single call. Folded into the queries of its callers, whose plans
-- are kept.
CREATE FUNCTION pago.cuotas_del_titular(pPropietarioId numeric, pTodas text, pSecEjec numeric)
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE sql STABLE AS $$
WITH cuota AS MATERIALIZED (
    SELECT q.sec_ejec, q.tributo, q.ano_aplicacion, q.cta_cte_renta_id, q.cuota, q.capital, q.fecha_vencimiento,
           q.numero_recibo_emision, q.importe_emision, d.*
      FROM (SELECT q.*,
                   -- The adjustment runs from the due date of the account's first instalment.
                   CASE WHEN NOT q.trasladada THEN first_value(q.fecha_vencimiento) OVER cuenta END
                       AS primer_vencimiento,
                   CASE WHEN q.trasladada THEN v.w ELSE first_value(v.w) OVER cuenta END AS ventana
              FROM cta_cte_renta_persona t
              JOIN pago.cuota_vigente q USING (cta_cte_renta_id)
              -- The window of the first due date is looked up once for an account, on its first instalment,
              -- and one carried from a balance has one for each instalment's own. An account whose first
              -- is not numbered 1 finds none, and its rates are looked up one by one, to the same cents.
              LEFT JOIN LATERAL (
                   SELECT w
                     FROM pago.tasa_ventana w
                    WHERE (q.cuota = 1 OR q.trasladada)
                      AND (w.sec_ejec, w.tributo, w.inicio) = (q.sec_ejec, q.tributo, pago.mes_de(q.fecha_vencimiento))
                   OFFSET 0) AS v
                ON true
             WHERE t.sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId AND q.pagable
               AND (pTodas = 'S' OR NOT q.saldada)
            WINDOW cuenta AS (PARTITION BY q.cta_cte_renta_id ORDER BY q.cuota)) AS q
     CROSS JOIN LATERAL pago.devengo_de(q.sec_ejec, q.tributo, q.ano_aplicacion, q.cta_cte_renta_id, q.cuota,
                                        q.capital, q.importe_tim, q.importe_ipm, q.fecha_vencimiento,
                                        q.fecha_registro, q.primer_vencimiento, q.ventana, util.hoy()) AS d
     WHERE pTodas = 'S' OR q.capital > d.capital_pagado
), elegido AS (
    SELECT b.*
      FROM (SELECT array_agg((sec_ejec, tributo, ano_aplicacion, cta_cte_renta_id, cuota, capital, interes,
                              ajuste)::pago.beneficiable) AS cuotas
              FROM cuota
             WHERE beneficiable) AS k
     CROSS JOIN LATERAL pago.beneficios_elegidos(k.cuotas, util.hoy()) AS b
     WHERE k.cuotas IS NOT NULL
)
SELECT (pago.fila_cta_cte(pPropietarioId, q.sec_ejec, q.tributo, q.ano_aplicacion, q.cta_cte_renta_id, q.cuota,
                          q.fecha_vencimiento, q.numero_recibo_emision, q.importe_emision, r.nombre, e.capital,
                          e.interes, e.ajuste, e.descuento, e.pagado, e.capital_pendiente, e.amnistia)).*
  FROM cuota q
  LEFT JOIN elegido b USING (cta_cte_renta_id, cuota)
  JOIN tributo r ON (r.sec_ejec, r.tributo) = (q.sec_ejec, q.tributo)
 CROSS JOIN LATERAL pago.estado_de(q.capital, q.interes, q.ajuste, q.pagado, q.capital_pagado, q.interes_pagado,
                                   q.ajuste_pagado, q.descuento_pagado, (b.beneficio).descuento,
                                   (b.beneficio).amnistia) AS e
$$;

CREATE FUNCTION pago.estado_cta_cte(pPropietarioId numeric, pTodas text, pSecEjec numeric)
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE plpgsql STABLE
-- Its plan depends on nothing that a call brings.
SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN QUERY SELECT * FROM pago.cuotas_del_titular(pPropietarioId, pTodas, pSecEjec);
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
-- state. Folded into the queries of its callers, whose plans are kept.
CREATE FUNCTION pago.cuotas_nombradas(pPropietarioId numeric, pSecEjec numeric, pCuentas numeric[],
                                      pCuotas numeric[])
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE sql STABLE AS $$
SELECT e.*
  FROM unnest(pCuentas, pCuotas) AS k (cta_cte_renta_id, cuota)
  JOIN cta_cte_renta_persona t USING (cta_cte_renta_id)
  JOIN pago.cuota_vigente q USING (cta_cte_renta_id, cuota)
 CROSS JOIN LATERAL pago.primer_vencimiento(q.cta_cte_renta_id, q.cuota, q.trasladada) AS f
 CROSS JOIN LATERAL pago.cuota_de(pPropietarioId, q.sec_ejec, q.tributo, q.ano_aplicacion, q.cta_cte_renta_id,
                                  q.cuota, q.capital, q.importe_tim, q.importe_ipm, q.fecha_vencimiento,
                                  q.fecha_registro, f.vencimiento, q.numero_recibo_emision, q.importe_emision) AS e
 WHERE t.sec_ejec = pSecEjec AND t.propietario_id = pPropietarioId AND q.pagable
 ORDER BY q.ano_aplicacion, q.cuota
$$;

CREATE FUNCTION pago.estado_de_cuotas(pPropietarioId numeric, pSecEjec numeric, pCuentas numeric[],
                                      pCuotas numeric[])
RETURNS SETOF pago.cuota_cta_cte
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN QUERY SELECT * FROM pago.cuotas_nombradas(pPropietarioId, pSecEjec, pCuentas, pCuotas);
END $$;

-- Answers 0 when the unit can collect the tribute, or a code of mensaje_error: 1 without the unit's
-- parameters, 2 without a period of the tribute. A set of one row, that its callers' queries take in.
CREATE FUNCTION pago.parametros_de_cobro(pSecEjec numeric, pTributo numeric)
RETURNS TABLE (respuesta smallint)
LANGUAGE sql STABLE AS $$
SELECT CASE
    WHEN NOT EXISTS (SELECT FROM par_ope_rentas WHERE sec_ejec = pSecEjec) THEN 1
    WHEN NOT EXISTS (SELECT FROM tributo_periodo WHERE sec_ejec = pSecEjec AND tributo = pTributo) THEN 2
    ELSE 0
END::smallint
$$;

CREATE FUNCTION pago.chequea_par_ope_rentas(OUT vRespuesta1 smallint, pSecEjec numeric, pTributo numeric)
LANGUAGE sql STABLE AS $$
SELECT respuesta FROM pago.parametros_de_cobro(pSecEjec, pTributo)
$$;

-- A row of what the cashier reads: 0 beside an instalment, or a refusal's code beside none.
CREATE TYPE pago.cuota_por_cobrar AS (
    respuesta           smallint,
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
    numero_recibo_emision numeric(10),
    importe_emision     numeric(18,2)
);

-- What the cashier reads on choosing the tribute: the taxpayer's pending instalments as pago.estado_cta_cte
-- answers them, once the unit is seen to collect it, in one statement that the planner folds into its
-- caller's. Each row answers 0; a refusal answers one row with its code and no instalment. Its columns are
-- flat, so that no row is made whole only to be taken apart again.
CREATE FUNCTION pago.cuotas_por_cobrar(pPropietarioId numeric, pSecEjec numeric, pTributo numeric)
RETURNS SETOF pago.cuota_por_cobrar
LANGUAGE sql STABLE AS $$
SELECT k.respuesta, e.*
  FROM (SELECT respuesta FROM pago.parametros_de_cobro(pSecEjec, pTributo) OFFSET 0) AS k
  LEFT JOIN LATERAL (SELECT * FROM pago.cuotas_del_titular(pPropietarioId, 'N', pSecEjec) WHERE k.respuesta = 0) AS e
    ON true
 WHERE k.respuesta <> 0 OR e.cta_cte_renta_id IS NOT NULL
$$;

-- The instalments of one receipt, in their order, in a single call: a cashier waits for every round trip.
-- Answers 0 with each instalment as the payment found it, or one row with the code of the first that was
-- refused and no instalment, having paid none after it. The instalments are locked in their order, as whoever
-- deletes an account locks them (the account before the instalment), then their debts are worked out and paid
-- at once, unless one comes twice: the second must see the first's payment. Only the payment that settles
-- earns the discount. Interest first, then adjustment, then principal.
CREATE FUNCTION pago.cobra_cuotas(
    pPropietarioId numeric,
    pSecEjec numeric,
    pCtaCteRentaIds numeric[],
    pAnosAplicacion numeric[],
    pCuotas numeric[],
    pImportes numeric[],
    pNumeroRecibo text,
    pNota text DEFAULT NULL)
RETURNS TABLE (respuesta smallint, cuota pago.cuota_cta_cte)
LANGUAGE plpgsql
SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    IMPORTE_NO_VALIDO CONSTANT smallint := 11;
    SIN_RECIBO        CONSTANT smallint := 12;
    SIN_CUENTA        CONSTANT smallint := 13;
    SIN_CUOTA         CONSTANT smallint := 14;
    YA_CANCELADA      CONSTANT smallint := 15;
    EXCEDE_LA_DEUDA   CONSTANT smallint := 16;
    vTotal integer := coalesce(array_length(pCtaCteRentaIds, 1), 0);
    vRepetidas boolean;
    vRechazada integer;  -- the first refused, whose code is vRespuesta; those before it are taken
    vRespuesta smallint;
    vTomadas integer[];
    vHalladas pago.cuota_cta_cte[] := '{}';
    vHallada record;
BEGIN
    IF vTotal = 0 THEN
        RETURN;
    END IF;
    -- One statement for both: whether one comes twice, and the first amount refused.
    SELECT (SELECT count(DISTINCT (c, q)) FROM unnest(pCtaCteRentaIds, pCuotas) AS k (c, q)) < vTotal, r.orden,
           r.respuesta
      INTO vRepetidas, vRechazada, vRespuesta
      FROM (SELECT) AS u
      LEFT JOIN (SELECT k.orden, CASE WHEN k.importe IS NULL OR k.importe <= 0 OR k.importe <> round(k.importe, 2)
                                      THEN IMPORTE_NO_VALIDO
                                      ELSE SIN_RECIBO
                                 END AS respuesta
                   FROM unnest(pImportes) WITH ORDINALITY AS k (importe, orden)
                  WHERE k.importe IS NULL OR k.importe <= 0 OR k.importe <> round(k.importe, 2)
                     OR coalesce(trim(pNumeroRecibo), '') = ''
                  ORDER BY k.orden
                  LIMIT 1) AS r ON true;
    IF vRepetidas THEN
        FOR i IN 1 .. vTotal LOOP
            FOR vHallada IN SELECT * FROM pago.cobra_cuotas(pPropietarioId, pSecEjec, pCtaCteRentaIds[i:i],
                                                            pAnosAplicacion[i:i], pCuotas[i:i], pImportes[i:i],
                                                            pNumeroRecibo, pNota) LOOP
                IF vHallada.respuesta <> 0 THEN
                    RETURN QUERY SELECT vHallada.respuesta, NULL::pago.cuota_cta_cte;
                    RETURN;
                END IF;
                vHalladas := vHalladas || vHallada.cuota;
            END LOOP;
        END LOOP;
        RETURN QUERY SELECT 0::smallint, h FROM unnest(vHalladas) AS h;
        RETURN;
    END IF;
    vRechazada := coalesce(vRechazada, vTotal + 1);
    vRespuesta := coalesce(vRespuesta, 0);

    WITH tomada AS (
        SELECT k.orden
          FROM unnest(pCtaCteRentaIds, pAnosAplicacion, pCuotas) WITH ORDINALITY AS k (cuenta, ano, cuota, orden)
          JOIN cta_cte_renta c
            ON c.cta_cte_renta_id = k.cuenta AND c.sec_ejec = pSecEjec AND c.ano_aplicacion = k.ano
           AND c.estado_proceso = 'A'
          JOIN cta_cte_renta_cuota q ON q.cta_cte_renta_id = k.cuenta AND q.cuota = k.cuota
         WHERE k.orden < vRechazada
           AND EXISTS (SELECT FROM cta_cte_renta_persona t
                        WHERE t.cta_cte_renta_id = c.cta_cte_renta_id AND t.propietario_id = pPropietarioId)
         ORDER BY k.orden
           FOR KEY SHARE OF c FOR UPDATE OF q
    )
    SELECT array_agg(orden) INTO vTomadas FROM tomada;
    -- One that was not found refuses, and those after it are not paid.
    IF coalesce(array_length(vTomadas, 1), 0) < vRechazada - 1 THEN
        vRechazada := (SELECT min(orden)
                         FROM generate_series(1, vRechazada - 1) AS orden
                        WHERE orden <> ALL (coalesce(vTomadas, '{}')));
        vRespuesta := CASE WHEN EXISTS (
                               SELECT FROM cta_cte_renta c
                                 JOIN cta_cte_renta_persona t USING (cta_cte_renta_id)
                                WHERE cta_cte_renta_id = pCtaCteRentaIds[vRechazada] AND c.sec_ejec = pSecEjec
                                  AND c.ano_aplicacion = pAnosAplicacion[vRechazada] AND c.estado_proceso = 'A'
                                  AND t.propietario_id = pPropietarioId)
                           THEN SIN_CUOTA
                           ELSE SIN_CUENTA
                      END;
    END IF;
    IF vRechazada = 1 THEN
        RETURN QUERY SELECT vRespuesta, NULL::pago.cuota_cta_cte;
        RETURN;
    END IF;

    -- A statement of its own, so that it reads what whoever held a lock changed under it. Those taken are the
    -- first ones; of them, those before a refusal are tried first: one of them may have been refused before it.
    RETURN QUERY
    WITH deuda AS (
        SELECT k.orden, pImportes[k.orden] AS importe, v.sec_ejec, v.cta_cte_renta_id, v.cuota, d.saldo,
               d.descuento AS descuento_debido, d.interes_pendiente, d.ajuste_pendiente,
               CASE WHEN d.capital_pendiente <= 0 THEN YA_CANCELADA
                    WHEN pImportes[k.orden] > d.saldo THEN EXCEDE_LA_DEUDA
                    ELSE 0
               END AS rechazo,
               pago.fila_cta_cte(pPropietarioId, v.sec_ejec, v.tributo, v.ano_aplicacion, v.cta_cte_renta_id, v.cuota,
                                 v.fecha_vencimiento, v.numero_recibo_emision, v.importe_emision, r.nombre, d.capital,
                                 d.interes, d.ajuste, d.descuento, d.pagado, d.capital_pendiente, d.amnistia) AS fila
          FROM unnest(pCtaCteRentaIds, pCuotas) WITH ORDINALITY AS k (cuenta, cuota, orden)
          JOIN pago.cuota_vigente v ON (v.cta_cte_renta_id, v.cuota) = (k.cuenta, k.cuota)
          JOIN tributo r ON (r.sec_ejec, r.tributo) = (v.sec_ejec, v.tributo)
         CROSS JOIN LATERAL pago.primer_vencimiento(v.cta_cte_renta_id, v.cuota, v.trasladada) AS f
         CROSS JOIN LATERAL pago.deuda_de(v.sec_ejec, v.tributo, v.ano_aplicacion, v.cta_cte_renta_id, v.cuota,
                                          v.capital, v.importe_tim, v.importe_ipm, v.fecha_vencimiento,
                                          v.fecha_registro, f.vencimiento, util.hoy()) AS d
         WHERE k.orden < vRechazada
    ), rechazo AS (
        SELECT d.orden, d.rechazo FROM deuda d WHERE d.rechazo <> 0 ORDER BY d.orden LIMIT 1
    ), reparto AS (
        SELECT d.*, r.descuento, i.interes, least(d.importe + r.descuento - i.interes, d.ajuste_pendiente) AS ajuste
          FROM deuda d
         CROSS JOIN LATERAL (SELECT CASE WHEN d.importe = d.saldo THEN d.descuento_debido ELSE 0 END) AS r (descuento)
         CROSS JOIN LATERAL (SELECT least(d.importe + r.descuento, d.interes_pendiente)) AS i (interes)
         WHERE d.orden < coalesce((SELECT x.orden FROM rechazo x), vRechazada)
    ), asentado AS (
        INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, importe_tim, importe_ipm,
                                        importe_descuento, fecha_pago, numero_recibo, nota)
        SELECT p.sec_ejec, p.cta_cte_renta_id, p.cuota, p.importe + p.descuento - p.interes - p.ajuste, p.interes,
               p.ajuste, p.descuento, util.hoy(), pNumeroRecibo, pNota
          FROM reparto p
         ORDER BY p.orden
    ), codigo AS (
        SELECT coalesce((SELECT x.rechazo FROM rechazo x), vRespuesta)::smallint AS respuesta
    )
    SELECT c.respuesta, NULL::pago.cuota_cta_cte FROM codigo c WHERE c.respuesta <> 0
    UNION ALL
    SELECT 0::smallint, p.fila FROM reparto p, codigo c WHERE c.respuesta = 0;
END $$;

-- A cashier's whole receipt in one call: draws its id, holding its advisory lock until the transaction ends,
-- writes it with its lines and forms, then pays its instalments as pago.cobra_cuotas does, answering the id
-- beside each of them, or beside a refusal's code, or alone when it pays none. A workstation that vanishes in
-- the middle of a payment is dropped by the server before those who wait for its locks give up.
CREATE FUNCTION pago.cobra_recibo(
    pCandado bigint,
    pSecEjec numeric,
    pPropietarioId numeric,
    pNumeroRecibo text,
    pImporte numeric,
    pFecha date,
    pDocumentoInterno text,
    pNota text,
    pAno numeric,
    pTributos numeric[],
    pCantidades numeric[],
    pUnitarios numeric[],
    pTiposFormaPago text[],
    pBancos numeric[],
    pNumerosFormaPago text[],
    pImportesFormaPago numeric[],
    pCtaCteRentaIds numeric[],
    pAnosAplicacion numeric[],
    pCuotas numeric[],
    pImportes numeric[])
RETURNS TABLE (recibo_id numeric, respuesta smallint, cuota pago.cuota_cta_cte)
LANGUAGE plpgsql
SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    vId numeric;
BEGIN
    -- A statement of its own, whose keys are checked before any instalment is locked.
    WITH reservado AS (
        SELECT id, pg_advisory_xact_lock(pCandado + id),
               set_config('idle_in_transaction_session_timeout', '20s', true)
          FROM nextval('caja_seq') AS id
    ), cabecera AS (
        INSERT INTO recibo (sec_ejec, propietario_id, recibo_id, numero_recibo, importe, fecha_emision,
                            documento_interno, nota, estado)
        SELECT pSecEjec, pPropietarioId, r.id, pNumeroRecibo, pImporte, pFecha, pDocumentoInterno, pNota, 'P'
          FROM reservado r
    ), lineas AS (
        INSERT INTO recibo_detalle (sec_ejec, recibo_id, tributo, ano_aplicacion, cantidad, importe, estado)
        SELECT pSecEjec, r.id, l.tributo, pAno, l.cantidad, l.importe, 'P'
          FROM reservado r, unnest(pTributos, pCantidades, pUnitarios) AS l (tributo, cantidad, importe)
    ), formas AS (
        INSERT INTO recibo_forma_pago (sec_ejec, recibo_id, tipo_forma_pago, banco, numero, importe)
        SELECT pSecEjec, r.id, f.tipo, f.banco, f.numero, f.importe
          FROM reservado r,
               unnest(pTiposFormaPago, pBancos, pNumerosFormaPago, pImportesFormaPago) AS f (tipo, banco, numero, importe)
    )
    SELECT r.id INTO vId FROM reservado r;

    IF coalesce(cardinality(pCtaCteRentaIds), 0) = 0 THEN
        RETURN QUERY SELECT vId, 0::smallint, NULL::pago.cuota_cta_cte;
    ELSE
        RETURN QUERY SELECT vId, c.respuesta, c.cuota
                       FROM pago.cobra_cuotas(pPropietarioId, pSecEjec, pCtaCteRentaIds, pAnosAplicacion, pCuotas,
                                              pImportes, pNumeroRecibo) AS c;
    END IF;
END $$;

-- pago.cobra_cuotas without the instalments: answers 0, or the code of the first refused.
CREATE FUNCTION pago.paga_cuotas(
    OUT vRespuesta1 smallint,
    pPropietarioId numeric,
    pSecEjec numeric,
    pCtaCteRentaIds numeric[],
    pAnosAplicacion numeric[],
    pCuotas numeric[],
    pImportes numeric[],
    pNumeroRecibo text,
    pNota text DEFAULT NULL)
LANGUAGE sql AS $$
SELECT coalesce(max(c.respuesta), 0)::smallint
  FROM pago.cobra_cuotas(pPropietarioId, pSecEjec, pCtaCteRentaIds, pAnosAplicacion, pCuotas, pImportes, pNumeroRecibo,
                         pNota) AS c
$$;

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
BEGIN
    vRespuesta1 := pago.paga_cuotas(pPropietarioId, pSecEjec, ARRAY[pCtaCteRentaId], ARRAY[pAnoAplicacion],
                                    ARRAY[pCuota], ARRAY[pImporte], pNumeroRecibo, pNota);
END $$;
