-- Taxpayers with more than one account for a tribute and year.
SELECT sec_ejec, t.propietario_id, c.tributo, c.ano_aplicacion,
       array_agg(cta_cte_renta_id ORDER BY cta_cte_renta_id) AS cuentas
  FROM cta_cte_renta c
  JOIN cta_cte_renta_persona t USING (cta_cte_renta_id, sec_ejec)
 GROUP BY sec_ejec, t.propietario_id, c.tributo, c.ano_aplicacion
HAVING count(*) > 1
 ORDER BY sec_ejec, t.propietario_id, c.tributo, c.ano_aplicacion
