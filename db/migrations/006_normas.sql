-- Tributes, the yearly figures of the tax law, municipal norms, and what an approved norm publishes.

CREATE TABLE tributo (
    sec_ejec     numeric(6) REFERENCES entidad_estado,
    tributo      numeric(6) CHECK (tributo > 0),  -- 1 is the property tax
    nombre       varchar(150) NOT NULL,
    tipo_tributo varchar(1) NOT NULL DEFAULT 'I',  -- only type I is collected at the cashier
    PRIMARY KEY (sec_ejec, tributo)
);

-- The tax law -------------------------------------------------------------------------------------

CREATE TABLE parametro_predial (
    ano_aplicacion            anio PRIMARY KEY,
    uit                       numeric(10,2) NOT NULL CHECK (uit > 0),
    minimo_porcentaje_uit     numeric(6,3) NOT NULL CHECK (minimo_porcentaje_uit >= 0),
    pensionista_deduccion_uit numeric(6,2) NOT NULL CHECK (pensionista_deduccion_uit >= 0),
    pensionista_ingreso_uit   numeric(6,2) NOT NULL CHECK (pensionista_ingreso_uit >= 0),
    incremento_desde_piso     numeric(2) NOT NULL CHECK (incremento_desde_piso > 0),
    incremento_porcentaje     numeric(5,2) NOT NULL CHECK (incremento_porcentaje >= 0)
);

-- A bracket ends where the next one starts, so that a scale can have no gap and no overlap.
CREATE TABLE escala_predial (
    ano_aplicacion anio REFERENCES parametro_predial,
    desde_uit      numeric(8,2) CHECK (desde_uit >= 0),
    porcentaje     numeric(6,3) NOT NULL CHECK (porcentaje BETWEEN 0 AND 100),
    PRIMARY KEY (ano_aplicacion, desde_uit)
);

-- A unit's own minimum tax, in place of the year's default.
CREATE TABLE minimo_predial (
    sec_ejec       numeric(6) REFERENCES entidad_estado,
    ano_aplicacion anio REFERENCES parametro_predial,
    porcentaje_uit numeric(6,3) NOT NULL CHECK (porcentaje_uit >= 0),
    PRIMARY KEY (sec_ejec, ano_aplicacion)
);

-- Norms -------------------------------------------------------------------------------------------

CREATE TABLE maestro_documento (
    cod_doc varchar(3) PRIMARY KEY CHECK (cod_doc ~ '^[0-9]{3}$'),
    nombre  varchar(100) NOT NULL
);

CREATE TABLE tipo_ordenanza (
    tipo_ordenanza numeric(2) PRIMARY KEY,
    descripcion    varchar(100) NOT NULL,
    estado         estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE ordenanza (
    sec_ejec          numeric(6) REFERENCES entidad_estado,
    ordenanza         numeric(7) UNIQUE CHECK (ordenanza > 0),
    tipo_ordenanza    numeric(2) NOT NULL REFERENCES tipo_ordenanza,
    fecha_publicacion date,
    cod_doc           varchar(3) REFERENCES maestro_documento,
    num_doc           varchar(20),
    estado            varchar(1) NOT NULL CHECK (estado IN ('P', 'A', 'R')),
    estado_envio      varchar(1) NOT NULL,
    nota              varchar(250),
    sec_ordenanza     numeric(7),  -- the number that clerks see, counted by unit and year
    fecha_registro    date NOT NULL,
    PRIMARY KEY (sec_ejec, ordenanza),
    CHECK (estado_envio = estado)
);
CREATE UNIQUE INDEX ordenanza_numero_key
    ON ordenanza (sec_ejec, extract(year FROM fecha_registro), sec_ordenanza);

CREATE TABLE ordenanza_tributo (
    sec_ejec         numeric(6),
    ordenanza        numeric(7),
    tributo          numeric(6),
    ano_aplicacion   anio,
    importe          numeric(18,2) NOT NULL DEFAULT 0,
    tipo_registro    numeric(2) NOT NULL DEFAULT 0 CHECK (tipo_registro BETWEEN 0 AND 2),
    ind_inclusion    numeric(2) NOT NULL DEFAULT 0 CHECK (ind_inclusion BETWEEN 0 AND 3),
    ordenanza2       numeric(7) NOT NULL DEFAULT 0,  -- the norm affected, 0 for none
    tipo_pupr        numeric(2) NOT NULL DEFAULT 1,
    tim              numeric(6,2) NOT NULL DEFAULT 0 CHECK (tim >= 0),
    fecha_inicio_tim date,
    fecha_fin_tim    date,
    PRIMARY KEY (sec_ejec, ordenanza, tributo, ano_aplicacion),
    FOREIGN KEY (sec_ejec, ordenanza) REFERENCES ordenanza,
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo
);

CREATE TABLE ordenanza_tramo (
    sec_ejec        numeric(6),
    ordenanza       numeric(7),
    tributo         numeric(6),
    ordenanza_tramo numeric(4),
    ano_aplicacion  anio,
    descripcion     varchar(150),
    importe         numeric(18,2) NOT NULL DEFAULT 0,
    numero_cuotas   numeric(2) NOT NULL CHECK (numero_cuotas >= 0),
    PRIMARY KEY (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo),
    FOREIGN KEY (sec_ejec, ordenanza, tributo, ano_aplicacion) REFERENCES ordenanza_tributo
);

CREATE TABLE ordenanza_cuota (
    sec_ejec           numeric(6),
    ordenanza          numeric(7),
    ordenanza_tramo    numeric(4),
    tributo            numeric(6),
    ordenanza_cuota    numeric(6),
    ano_aplicacion     anio,
    cuota              numeric(4) CHECK (cuota BETWEEN 1 AND 99),
    tipo_detalle       numeric(2) NOT NULL DEFAULT 1,
    fecha_inicio       date,
    fecha_fin          date,
    fecha_vencimiento  date,
    porcentaje_capital numeric(4) NOT NULL DEFAULT 0,
    porcentaje_interes numeric(4) NOT NULL DEFAULT 0,
    porcentaje_ajuste  numeric(4) NOT NULL DEFAULT 0,
    PRIMARY KEY (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, ordenanza_cuota, cuota),
    FOREIGN KEY (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo) REFERENCES ordenanza_tramo
);

CREATE TABLE ordenanza_cuadra_lado (
    sec_ejec        numeric(6),
    ordenanza       numeric(7),
    ordenanza_tramo numeric(4),
    tributo         numeric(6),
    ano_aplicacion  anio,
    cuadra_lado_id  numeric(10),
    PRIMARY KEY (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, cuadra_lado_id),
    FOREIGN KEY (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo) REFERENCES ordenanza_tramo,
    FOREIGN KEY (cuadra_lado_id, sec_ejec) REFERENCES cuadra_lado (cuadra_lado_id, sec_ejec)
);

-- What an approval publishes. No key holds the norm: a later one overwrites row by row. -----------

CREATE TABLE tributo_periodo (
    sec_ejec       numeric(6),
    tributo        numeric(6),
    ano_aplicacion anio,
    porcentaje     numeric(5,2) NOT NULL DEFAULT 0,
    modo_pago      numeric(2) NOT NULL DEFAULT 0,
    monto          numeric(18,2) NOT NULL DEFAULT 0,
    tipo_persona   numeric(2) NOT NULL DEFAULT 0,
    tipo_descuento numeric(2) NOT NULL DEFAULT 0,
    tipo_purpr     numeric(2) NOT NULL DEFAULT 0,
    tipo_inclusion numeric(2) NOT NULL DEFAULT 0,
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion),
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo
);

CREATE TABLE tributo_periodo_cuota (
    sec_ejec                   numeric(6),
    tributo                    numeric(6),
    ano_aplicacion             anio,
    cuota                      numeric(4) CHECK (cuota BETWEEN 1 AND 99),
    fecha_vencimiento          date,
    fecha_vencimiento_prorroga date,
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, cuota),
    FOREIGN KEY (sec_ejec, tributo, ano_aplicacion) REFERENCES tributo_periodo
);

-- Both rates are monthly percentages. A rate is published before its year's tributo_periodo row.
CREATE TABLE mes_aplicacion (
    sec_ejec        numeric(6),
    tributo         numeric(6),
    ano_aplicacion  anio,
    mes_aplicacion  numeric(2) CHECK (mes_aplicacion BETWEEN 1 AND 12),
    dias            numeric(2) NOT NULL DEFAULT 0 CHECK (dias BETWEEN 0 AND 31),
    ipm             numeric(8,4) NOT NULL DEFAULT 0 CHECK (ipm > -100),
    tim             numeric(6,2) NOT NULL DEFAULT 0 CHECK (tim >= 0),
    tasa_devolucion numeric(6,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, mes_aplicacion),
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo
);

CREATE TABLE descuento_tramo (
    sec_ejec       numeric(6),
    tributo        numeric(6),
    ano_aplicacion anio,
    tramo          numeric(4),
    descripcion    varchar(150),
    tipo_descuento numeric(2) NOT NULL DEFAULT 0,
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, tramo),
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo
);

CREATE TABLE descuento_cuadra_lado (
    sec_ejec       numeric(6),
    tributo        numeric(6),
    ano_aplicacion anio,
    tramo          numeric(4),
    cuadra_lado_id numeric(10),
    estado         estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id),
    FOREIGN KEY (sec_ejec, tributo, ano_aplicacion, tramo) REFERENCES descuento_tramo,
    FOREIGN KEY (cuadra_lado_id, sec_ejec) REFERENCES cuadra_lado (cuadra_lado_id, sec_ejec)
);

CREATE TABLE descuento_cuota (
    sec_ejec        numeric(6),
    tributo         numeric(6),
    ano_aplicacion  anio,
    tramo           numeric(4),
    cuota           numeric(4),
    vigencia_inicio date,
    vigencia_fin    date,
    importe         numeric(4) NOT NULL DEFAULT 0,  -- percentage off the principal
    ipm             numeric(4) NOT NULL DEFAULT 0,  -- percentage off the INTEREST, despite its name
    tim             numeric(4) NOT NULL DEFAULT 0,  -- percentage off the ADJUSTMENT, despite its name
    ordenanza       numeric(7),                     -- the norm that wrote the row last
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, tramo, cuota),
    FOREIGN KEY (sec_ejec, tributo, ano_aplicacion, tramo) REFERENCES descuento_tramo,
    FOREIGN KEY (sec_ejec, ordenanza) REFERENCES ordenanza
);

CREATE TABLE amnistia_tramo (
    sec_ejec       numeric(6),
    tributo        numeric(6),
    ano_aplicacion anio,
    tramo          numeric(4),
    descripcion    varchar(150),
    estado         estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, tramo),
    FOREIGN KEY (sec_ejec, tributo) REFERENCES tributo
);

CREATE TABLE amnistia_cuadra_lado (
    sec_ejec       numeric(6),
    tributo        numeric(6),
    ano_aplicacion anio,
    tramo          numeric(4),
    cuadra_lado_id numeric(10),
    estado         estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id),
    FOREIGN KEY (sec_ejec, tributo, ano_aplicacion, tramo) REFERENCES amnistia_tramo,
    FOREIGN KEY (cuadra_lado_id, sec_ejec) REFERENCES cuadra_lado (cuadra_lado_id, sec_ejec)
);

CREATE TABLE amnistia_cuota (
    sec_ejec        numeric(6),
    tributo         numeric(6),
    ano_aplicacion  anio,
    tramo           numeric(4),
    cuota           numeric(4),
    vigencia_inicio date,
    vigencia_fin    date,
    importe         numeric(4) NOT NULL DEFAULT 0,  -- percentage off the principal
    ipm             numeric(4) NOT NULL DEFAULT 0,  -- percentage off the INTEREST, despite its name
    tim             numeric(4) NOT NULL DEFAULT 0,  -- percentage off the ADJUSTMENT, despite its name
    ordenanza       numeric(7),                     -- the norm that wrote the row last
    PRIMARY KEY (sec_ejec, tributo, ano_aplicacion, tramo, cuota),
    FOREIGN KEY (sec_ejec, tributo, ano_aplicacion, tramo) REFERENCES amnistia_tramo,
    FOREIGN KEY (sec_ejec, ordenanza) REFERENCES ordenanza
);
