-- Opening balances, current accounts, their payments, and the cashier's receipts.

-- The texts of the codes with which the package pago refuses.
CREATE TABLE mensaje_error (
    mensaje_error numeric(4) PRIMARY KEY,
    descripcion   varchar(250)
);

-- Opening balances --------------------------------------------------------------------------------

CREATE SEQUENCE saldo_inicial_documento_seq AS integer;
CREATE SEQUENCE saldo_inicial_seq AS integer;

CREATE TABLE saldo_inicial_documento (
    sec_ejec                   numeric(6) REFERENCES entidad_estado,
    saldo_inicial_documento_id numeric(10),
    cod_doc                    numeric(3) NOT NULL,  -- a code of maestro_documento, as a number
    num_doc                    varchar(20) NOT NULL,
    fecha_doc                  date,
    nota                       text,
    situacion                  varchar(1) NOT NULL DEFAULT 'P',
    estado                     estado_fila NOT NULL DEFAULT 'A',
    estado_proceso             varchar(1) NOT NULL DEFAULT 'P' CHECK (estado_proceso IN ('P', 'A', 'R')),
    PRIMARY KEY (saldo_inicial_documento_id, sec_ejec),
    UNIQUE (sec_ejec, cod_doc, num_doc)
);

CREATE TABLE saldo_inicial (
    sec_ejec                   numeric(6),
    saldo_inicial_id           numeric(10),
    persona_municipio_id       numeric(10) NOT NULL,
    tipo_saldo_inicial         numeric(2) NOT NULL CHECK (tipo_saldo_inicial IN (1, 2)),
    saldo_inicial_documento_id numeric(10),
    saldo_inicial_anterior_id  numeric(10),
    fecha_registro             date NOT NULL,
    estado_proceso             estado_de_proceso NOT NULL,
    fecha_estado_proceso       date,
    estado                     varchar(1),  -- I once a modification has replaced it
    PRIMARY KEY (saldo_inicial_id, sec_ejec),
    FOREIGN KEY (persona_municipio_id, sec_ejec) REFERENCES persona_municipio (persona_municipio_id, sec_ejec),
    FOREIGN KEY (saldo_inicial_documento_id, sec_ejec) REFERENCES saldo_inicial_documento,
    FOREIGN KEY (saldo_inicial_anterior_id, sec_ejec) REFERENCES saldo_inicial,
    CONSTRAINT saldo_inicial_modificacion_check
        CHECK ((tipo_saldo_inicial = 2) = (saldo_inicial_anterior_id IS NOT NULL)),
    CONSTRAINT saldo_inicial_documento_check
        CHECK ((estado_proceso = 'N') = (saldo_inicial_documento_id IS NULL))
);
CREATE INDEX ON saldo_inicial (persona_municipio_id, sec_ejec);
CREATE INDEX ON saldo_inicial (saldo_inicial_documento_id, sec_ejec);
CREATE UNIQUE INDEX saldo_inicial_un_inicial_key
    ON saldo_inicial (persona_municipio_id, sec_ejec) WHERE tipo_saldo_inicial = 1;
CREATE UNIQUE INDEX saldo_inicial_un_abierto_key
    ON saldo_inicial (persona_municipio_id, sec_ejec) WHERE estado_proceso <> 'A';

CREATE TABLE saldo_inicial_cuota (
    sec_ejec          numeric(6),
    saldo_inicial_id  numeric(10),
    tributo           numeric(6),
    ano_aplicacion    anio,
    cuota             numeric(4) CHECK (cuota BETWEEN 1 AND 99),
    importe_cuota     numeric(18,2) NOT NULL CHECK (importe_cuota > 0),
    importe_tim       numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_tim >= 0),
    importe_ipm       numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_ipm >= 0),
    importe_emision   numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_emision >= 0),
    fecha_vencimiento date NOT NULL,
    fecha_registro    date NOT NULL,
    nota              text,
    PRIMARY KEY (saldo_inicial_id, sec_ejec, tributo, ano_aplicacion, cuota),
    FOREIGN KEY (saldo_inicial_id, sec_ejec) REFERENCES saldo_inicial,
    FOREIGN KEY (sec_ejec, tributo, ano_aplicacion) REFERENCES tributo_periodo
);

-- Accounts ----------------------------------------------------------------------------------------

CREATE SEQUENCE cta_cte_renta_seq AS integer;
CREATE SEQUENCE cta_cte_renta_pago_seq AS integer;
CREATE SEQUENCE recibo_emision_seq AS integer;

CREATE TABLE cta_cte_renta (
    cta_cte_renta_id            numeric(10) PRIMARY KEY,
    sec_ejec                    numeric(6) NOT NULL,
    cta_cte_renta               numeric(8),
    tributo                     numeric(6) NOT NULL,
    ano_aplicacion              anio NOT NULL,
    fecha_generacion            date NOT NULL,
    base_imponible              numeric(18,3) NOT NULL DEFAULT 0 CHECK (base_imponible >= 0),
    estado                      estado_fila NOT NULL DEFAULT 'A',
    insoluto                    numeric(18,3) NOT NULL CHECK (insoluto >= 0),
    monto_beneficio_pensionista numeric(18,3) NOT NULL DEFAULT 0,
    estado_proceso              varchar(1) NOT NULL DEFAULT 'A',  -- A: payable
    saldo_inicial_id            numeric(10),  -- the balance it was carried over from, if any
    UNIQUE (cta_cte_renta_id, sec_ejec),
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo,
    FOREIGN KEY (saldo_inicial_id, sec_ejec) REFERENCES saldo_inicial,
    CHECK (monto_beneficio_pensionista BETWEEN 0 AND base_imponible)
);
CREATE INDEX ON cta_cte_renta (saldo_inicial_id) WHERE saldo_inicial_id IS NOT NULL;

CREATE TABLE cta_cte_renta_persona (
    cta_cte_renta_id numeric(10),
    propietario_id   numeric(10),
    sec_ejec         numeric(6) NOT NULL,
    PRIMARY KEY (cta_cte_renta_id, propietario_id),
    FOREIGN KEY (cta_cte_renta_id, sec_ejec) REFERENCES cta_cte_renta (cta_cte_renta_id, sec_ejec),
    FOREIGN KEY (propietario_id, sec_ejec) REFERENCES persona_municipio (persona_municipio_id, sec_ejec)
);
CREATE INDEX ON cta_cte_renta_persona (propietario_id);

CREATE TABLE cta_cte_renta_dj (
    cta_cte_renta_id     numeric(10),
    predio_expediente_id numeric(10),
    sec_ejec             numeric(6),
    autoavaluo           numeric(18,3) NOT NULL CHECK (autoavaluo >= 0),  -- what it brings to the base
    PRIMARY KEY (cta_cte_renta_id, predio_expediente_id, sec_ejec),
    FOREIGN KEY (cta_cte_renta_id, sec_ejec) REFERENCES cta_cte_renta (cta_cte_renta_id, sec_ejec),
    FOREIGN KEY (predio_expediente_id, sec_ejec) REFERENCES predio_expediente
);

CREATE TABLE cta_cte_renta_cuota (
    cta_cte_renta_id      numeric(10) REFERENCES cta_cte_renta,
    cuota                 numeric(2) CHECK (cuota > 0),
    numero_recibo_emision numeric(10) NOT NULL DEFAULT nextval('recibo_emision_seq'),
    importe_cuota         numeric(18,2) NOT NULL CHECK (importe_cuota >= 0),
    importe_emision       numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_emision >= 0),
    fecha_vencimiento     date NOT NULL,  -- before any prorogation
    -- A carried instalment brings the interest and adjustment stated on its registration date.
    importe_tim           numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_tim >= 0),
    importe_ipm           numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_ipm >= 0),
    fecha_registro        date,
    PRIMARY KEY (cta_cte_renta_id, cuota)
);

-- The amount paid is importe_cuota + importe_tim + importe_ipm - importe_descuento.
CREATE TABLE cta_cte_renta_pago (
    cta_cte_renta_pago_id numeric(10) PRIMARY KEY DEFAULT nextval('cta_cte_renta_pago_seq'),
    sec_ejec              numeric(6) NOT NULL,
    cta_cte_renta_id      numeric(10) NOT NULL,
    cuota                 numeric(2) NOT NULL,
    importe_cuota         numeric(18,2) NOT NULL CHECK (importe_cuota >= 0),
    importe_tim           numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_tim >= 0),
    importe_ipm           numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_ipm >= 0),
    importe_descuento     numeric(18,2) NOT NULL DEFAULT 0 CHECK (importe_descuento >= 0),
    fecha_pago            date NOT NULL,
    numero_recibo         varchar(10) NOT NULL,
    nota                  varchar(100),
    FOREIGN KEY (cta_cte_renta_id, sec_ejec) REFERENCES cta_cte_renta (cta_cte_renta_id, sec_ejec),
    FOREIGN KEY (cta_cte_renta_id, cuota) REFERENCES cta_cte_renta_cuota,
    CHECK (importe_cuota + importe_tim + importe_ipm > importe_descuento)
);
CREATE INDEX ON cta_cte_renta_pago (cta_cte_renta_id, cuota);

-- Receipts ----------------------------------------------------------------------------------------

CREATE SEQUENCE caja_seq AS integer;

CREATE TABLE recibo (
    sec_ejec          numeric(6) REFERENCES entidad_estado,
    propietario_id    numeric(10),  -- NULL when the payer is not a registered taxpayer
    recibo_id         numeric(10),
    numero_recibo     varchar(10) NOT NULL CHECK (numero_recibo ~ '^[0-9]{10}$'),
    importe           numeric(18,2) NOT NULL CHECK (importe > 0),
    fecha_emision     date NOT NULL,
    documento_interno text,
    nota              varchar(100),
    estado            varchar(1) NOT NULL DEFAULT 'P',
    PRIMARY KEY (recibo_id, sec_ejec),
    UNIQUE (sec_ejec, numero_recibo),
    FOREIGN KEY (propietario_id, sec_ejec) REFERENCES persona_municipio (persona_municipio_id, sec_ejec)
);
CREATE INDEX ON recibo (propietario_id);

CREATE TABLE recibo_detalle (
    sec_ejec       numeric(6),
    recibo_id      numeric(10),
    tributo        numeric(6),
    ano_aplicacion anio NOT NULL,  -- the year of the receipt, not of the debt
    cantidad       numeric(5) NOT NULL CHECK (cantidad > 0),
    importe        numeric(18,2) NOT NULL CHECK (importe > 0),  -- of one unit
    estado         varchar(1) NOT NULL DEFAULT 'P',
    PRIMARY KEY (recibo_id, sec_ejec, tributo),
    FOREIGN KEY (recibo_id, sec_ejec) REFERENCES recibo,
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo
);

CREATE TABLE recibo_forma_pago (
    sec_ejec        numeric(6),
    recibo_id       numeric(10),
    tipo_forma_pago varchar(2),  -- code list RECIBO_FORMA_PAGO; 01 is cash
    banco           numeric(5),
    numero          varchar(20),
    importe         numeric(18,2) NOT NULL CHECK (importe > 0),
    PRIMARY KEY (recibo_id, sec_ejec, tipo_forma_pago),
    FOREIGN KEY (recibo_id, sec_ejec) REFERENCES recibo,
    CHECK (tipo_forma_pago = '01' OR (banco IS NOT NULL AND numero IS NOT NULL))
);
