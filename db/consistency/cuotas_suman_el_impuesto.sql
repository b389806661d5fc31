-- Accounts whose instalments do not add up to their tax.
SELECT c.sec_ejec, cta_cte_renta_id, c.insoluto, sum(q.importe_cuota) AS cuotas
  FROM cta_cte_renta c
  LEFT JOIN cta_cte_renta_cuota q USING (cta_cte_renta_id)
 GROUP BY c.cta_cte_renta_id
HAVING c.insoluto IS DISTINCT FROM sum(q.importe_cuota)
 ORDER BY cta_cte_renta_id
