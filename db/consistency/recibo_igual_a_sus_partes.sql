-- Receipts whose total is not that of their lines, or not that of their payment forms.
SELECT sec_ejec, r.numero_recibo, r.importe, lineas, formas_de_pago
  FROM recibo r
  LEFT JOIN (SELECT sec_ejec, recibo_id, sum(cantidad * importe) AS lineas
               FROM recibo_detalle GROUP BY sec_ejec, recibo_id) AS d USING (sec_ejec, recibo_id)
  LEFT JOIN (SELECT sec_ejec, recibo_id, sum(importe) AS formas_de_pago
               FROM recibo_forma_pago GROUP BY sec_ejec, recibo_id) AS f USING (sec_ejec, recibo_id)
 WHERE r.importe IS DISTINCT FROM lineas OR r.importe IS DISTINCT FROM formas_de_pago
 ORDER BY sec_ejec, r.numero_recibo
