-- The opening balances and the receipts of the demo, in the order in which they happened.

-- Registers a balance with the four instalments of each year. With an earlier one, it modifies that.
CREATE PROCEDURE pg_temp.registrar_saldo(fecha date, titular integer, importe numeric, VARIADIC anos integer[])
LANGUAGE plpgsql AS $$
DECLARE
    id       CONSTANT integer := nextval('saldo_inicial_seq');
    anterior CONSTANT integer := (SELECT max(saldo_inicial_id) FROM saldo_inicial WHERE persona_municipio_id = titular);
BEGIN
    INSERT INTO saldo_inicial (sec_ejec, saldo_inicial_id, persona_municipio_id, tipo_saldo_inicial,
                               saldo_inicial_anterior_id, fecha_registro, estado_proceso)
    VALUES (100001, id, titular, CASE WHEN anterior IS NULL THEN 1 ELSE 2 END, anterior, fecha, 'N');
    INSERT INTO saldo_inicial_cuota (sec_ejec, saldo_inicial_id, tributo, ano_aplicacion, cuota, importe_cuota,
                                     importe_tim, importe_ipm, fecha_vencimiento, fecha_registro, nota)
    SELECT 100001, id, 1, ano, numero, importe, round(importe * 0.009 * (fecha - vencimiento) / 30, 2),
           round(importe * 0.004 * (numero - 1), 2), vencimiento, fecha, 'SEGÚN PADRÓN DE DEUDORES'
      FROM unnest(anos) AS ano, generate_series(1, 4) AS numero,
           LATERAL (SELECT make_date(ano, 3 * numero, 1) - 1) AS calendario (vencimiento);
END
$$;

-- Puts the open balances of these taxpayers on a new document, and makes its date today.
CREATE PROCEDURE pg_temp.documentar(fecha date, numero text, VARIADIC titulares integer[])
LANGUAGE sql AS $$
    INSERT INTO saldo_inicial_documento (sec_ejec, saldo_inicial_documento_id, cod_doc, num_doc, fecha_doc, nota)
    VALUES (100001, nextval('saldo_inicial_documento_seq'), 101, numero, fecha, 'DEUDAS ANTERIORES A 2021');
    UPDATE saldo_inicial
       SET saldo_inicial_documento_id = currval('saldo_inicial_documento_seq'), estado_proceso = 'P'
     WHERE persona_municipio_id = ANY (titulares) AND estado_proceso = 'N';
    CALL pg_temp.hoy_es(fecha);
$$;

-- From 1001, so that the 1 which the cashier's screen proposes is free.
CREATE FUNCTION pg_temp.numero_de_recibo() RETURNS text LANGUAGE sql AS $$
    SELECT to_char(count(*) + 1001, 'FM0000000000') FROM recibo
$$;

-- Writes a receipt of one line.
CREATE PROCEDURE pg_temp.recibir(fecha date, pagador integer, concepto integer, unidades integer, precio numeric,
                                 cheque text DEFAULT NULL)
LANGUAGE sql AS $$
    INSERT INTO recibo (sec_ejec, recibo_id, numero_recibo, propietario_id, importe, fecha_emision)
    VALUES (100001, nextval('caja_seq'), pg_temp.numero_de_recibo(), pagador, unidades * precio, fecha);
    INSERT INTO recibo_detalle (sec_ejec, recibo_id, tributo, ano_aplicacion, cantidad, importe)
    VALUES (100001, currval('caja_seq'), concepto, extract(year FROM fecha), unidades, precio);
    INSERT INTO recibo_forma_pago (sec_ejec, recibo_id, tipo_forma_pago, banco, numero, importe)
    VALUES (100001, currval('caja_seq'), CASE WHEN cheque IS NULL THEN '01' ELSE '02' END,
            CASE WHEN cheque IS NOT NULL THEN 1 END, cheque, unidades * precio);
$$;

-- Settles a year's pending instalments up to that one, or pays a_cuenta on each.
CREATE PROCEDURE pg_temp.cobrar(fecha date, titular integer, ano integer, hasta integer,
                                a_cuenta numeric DEFAULT NULL, cheque text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    deuda     record;
    respuesta integer;
    total     numeric := 0;
BEGIN
    CALL pg_temp.hoy_es(fecha);
    PERFORM pago.cuotas_cta_cte(titular, 'N', 100001);
    FOR deuda IN
        SELECT cta_cte_renta_id, cuota,
               coalesce(a_cuenta, importe_cuota + importe_tim + importe_ipm - importe_descuento - pago_a_cuenta) AS importe
          FROM tmp_cta_cte
         WHERE ano_aplicacion = ano AND cuota <= hasta
         ORDER BY cuota
    LOOP
        respuesta := pago.paga_cuota(titular, 100001, deuda.cta_cte_renta_id, ano, deuda.cuota, deuda.importe,
                                     pg_temp.numero_de_recibo());
        ASSERT respuesta = 0;
        total := total + deuda.importe;
    END LOOP;
    CALL pg_temp.recibir(fecha, titular, 1, 1, total, cheque);
END
$$;

-- Date, taxpayer, year, last instalment. Of 2025, taxpayers 8 and 37 have paid nothing and 18 only half.
CALL pg_temp.cobrar('2025-02-26',  1, 2025, 4);
CALL pg_temp.cobrar('2025-02-26',  3, 2025, 4);
CALL pg_temp.cobrar('2025-02-27', 30, 2025, 4, cheque => '00410233');
CALL pg_temp.cobrar('2025-02-28', 38, 2025, 4);
CALL pg_temp.cobrar('2025-05-29',  4, 2025, 2);
CALL pg_temp.cobrar('2025-06-17', 18, 2025, 2);
CALL pg_temp.cobrar('2025-08-28', 23, 2025, 4, cheque => '07718420');
CALL pg_temp.cobrar('2025-11-27',  4, 2025, 4);
CALL pg_temp.cobrar('2025-11-28', 17, 2025, 4);
CALL pg_temp.cobrar('2025-12-19', 31, 2025, 4, cheque => '01955007');

-- The whole of 2026, with the early-payment discount.
CALL pg_temp.cobrar('2026-02-18',  3, 2026, 4);
CALL pg_temp.cobrar('2026-02-24', 30, 2026, 4, cheque => '00410871');

CALL pg_temp.registrar_saldo('2026-03-02', 16, 18.50, 2019, 2020);
CALL pg_temp.registrar_saldo('2026-03-03', 21, 24.75, 2020);
CALL pg_temp.documentar('2026-03-09', '015-2026-MDVS', 16, 21);
SELECT ctacte_saldo.generarctacte(100001, currval('saldo_inicial_documento_seq'));

CALL pg_temp.cobrar('2026-03-12',  1, 2026, 1);
CALL pg_temp.cobrar('2026-03-25',  9, 2026, 1);
CALL pg_temp.cobrar('2026-03-31', 31, 2026, 1, cheque => '01955362');
CALL pg_temp.recibir('2026-04-06', 12, 2, 2, 18.50);
CALL pg_temp.cobrar('2026-04-14', 16, 2019, 2);
CALL pg_temp.cobrar('2026-04-21', 23, 2026, 1, a_cuenta => 500);
CALL pg_temp.recibir('2026-05-05', NULL, 2, 1, 42.00);
CALL pg_temp.recibir('2026-05-11', 10, 3, 1, 1260.00);

-- Rejected: the balance that it modifies already has payments.
CALL pg_temp.registrar_saldo('2026-05-12', 16, 15.00, 2019, 2020);
CALL pg_temp.documentar('2026-05-18', '031-2026-MDVS', 16);
SELECT ctacte_saldo.generarctacte(100001, currval('saldo_inicial_documento_seq'));

CALL pg_temp.cobrar('2026-05-27',  1, 2026, 2);
CALL pg_temp.cobrar('2026-05-29',  4, 2026, 2);

-- One balance waits on a pending document, and one is on none yet.
CALL pg_temp.registrar_saldo('2026-06-01', 26, 31.20, 2018, 2019);
CALL pg_temp.registrar_saldo('2026-06-02', 15, 12.40, 2020);
CALL pg_temp.documentar('2026-06-04', '038-2026-MDVS', 26);

CALL pg_temp.cobrar('2026-06-10', 17, 2026, 2);

DROP ROUTINE pg_temp.registrar_saldo, pg_temp.documentar, pg_temp.cobrar, pg_temp.recibir, pg_temp.numero_de_recibo,
             pg_temp.hoy_es;
RESET vask.hoy;
