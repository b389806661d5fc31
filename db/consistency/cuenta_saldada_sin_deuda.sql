-- Accounts marked settled that still owe principal, which a payer's pending debts would pass over.
SELECT c.sec_ejec, c.cta_cte_renta_id, q.capital, coalesce(p.pagado, 0) AS pagado
  FROM cta_cte_renta c
  JOIN (SELECT cta_cte_renta_id, sum(importe_cuota + importe_emision) AS capital
          FROM cta_cte_renta_cuota
         GROUP BY cta_cte_renta_id) AS q USING (cta_cte_renta_id)
  LEFT JOIN (SELECT cta_cte_renta_id, sum(importe_cuota) AS pagado
               FROM cta_cte_renta_pago
              GROUP BY cta_cte_renta_id) AS p USING (cta_cte_renta_id)
 WHERE c.saldada AND q.capital > coalesce(p.pagado, 0)
 ORDER BY c.cta_cte_renta_id
