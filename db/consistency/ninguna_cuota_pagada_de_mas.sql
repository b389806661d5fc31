-- Instalments on which more principal was collected than they hold, or that took another payment
-- after the one that settled them.
SELECT sec_ejec, cta_cte_renta_id, cuota, cta_cte_renta_pago_id, capital, capital_pagado
  FROM (SELECT p.sec_ejec, cta_cte_renta_id, cuota, p.cta_cte_renta_pago_id, p.importe_cuota,
               q.importe_cuota + q.importe_emision AS capital,
               sum(p.importe_cuota) OVER (PARTITION BY cta_cte_renta_id, cuota
                                          ORDER BY p.cta_cte_renta_pago_id) AS capital_pagado
          FROM cta_cte_renta_pago p
          JOIN cta_cte_renta_cuota q USING (cta_cte_renta_id, cuota)) AS pagos
 WHERE capital_pagado > capital OR capital_pagado - importe_cuota >= capital
 ORDER BY cta_cte_renta_pago_id
