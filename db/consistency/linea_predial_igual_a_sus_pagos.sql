-- Receipts whose property-tax line is not what their payment rows add up to, and payments that
-- name no such receipt.
SELECT sec_ejec, numero_recibo, linea_predial, pagos
  FROM (SELECT sec_ejec, r.numero_recibo, d.cantidad * d.importe AS linea_predial
          FROM recibo r
          JOIN recibo_detalle d USING (sec_ejec, recibo_id)
         WHERE d.tributo = 1) AS cobrado
  FULL JOIN (SELECT sec_ejec, numero_recibo,
                    sum(importe_cuota + importe_tim + importe_ipm - importe_descuento) AS pagos
               FROM cta_cte_renta_pago
              GROUP BY sec_ejec, numero_recibo) AS aplicado USING (sec_ejec, numero_recibo)
 WHERE linea_predial IS DISTINCT FROM pagos
 ORDER BY sec_ejec, numero_recibo
