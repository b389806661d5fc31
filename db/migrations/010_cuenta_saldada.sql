-- Whether the account's payments have reached all its principal, so that a payer's pending instalments
-- are found without reading the accounts settled long ago. The pago package keeps it, whatever writes the
-- instalments or their payments.
ALTER TABLE cta_cte_renta ADD COLUMN saldada boolean NOT NULL DEFAULT false;
