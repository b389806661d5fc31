-- The sworn declarations of properties, and their assessment.

CREATE TABLE motivo_declaracion (
    motivo_declaracion      numeric(2) PRIMARY KEY,
    descripcion             varchar(100) NOT NULL,
    estado                  estado_fila NOT NULL DEFAULT 'A',
    genera_impuesto_predial si_no NOT NULL  -- N: the motive computes only the tax base
);

CREATE TABLE condicion_propietario (
    condicion_propietario numeric(2) PRIMARY KEY,
    descripcion           varchar(100) NOT NULL,
    estado                estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE tipo_predio (
    tipo_predio numeric(2) PRIMARY KEY,
    descripcion varchar(100) NOT NULL,
    estado      estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE estado_construccion (
    estado_construccion numeric(2) PRIMARY KEY,
    descripcion         varchar(100) NOT NULL,
    estado              estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE tipo_transferencia (
    tipo_transferencia numeric(3) PRIMARY KEY,
    descripcion        varchar(100) NOT NULL,
    estado             estado_fila NOT NULL DEFAULT 'A'
);

-- N to be processed, P in process, A done, R done with errors.
CREATE DOMAIN estado_de_proceso AS varchar(1) CHECK (VALUE IN ('N', 'P', 'A', 'R'));

CREATE SEQUENCE predio_expediente_seq AS integer;

-- A declaration. The defaults are the fillers that the screen writes for what it doesn't ask, or
-- for a box left empty; a code in which 0 means "none" has no foreign key.
CREATE TABLE predio_expediente (
    predio_expediente_id          numeric(10) CHECK (predio_expediente_id > 0),
    fecha_recepcion               date NOT NULL,
    nombre_predio                 varchar(150) NOT NULL DEFAULT ' ',
    numero_recepcion              varchar(10) NOT NULL DEFAULT ' ',
    tipo_pupr                     numeric(2) NOT NULL DEFAULT 1,  -- 1 urban
    estado                        estado_fila NOT NULL DEFAULT 'A',
    predio_expediente_anterior_id numeric(10) NOT NULL DEFAULT 0,  -- the declaration that it replaces
    fecha_adquisicion             date NOT NULL DEFAULT '1901-01-01',
    transferencia_fecha           date,
    uso_predio                    numeric(2) NOT NULL,
    transferencia_documento       varchar(50),
    transferencia_notaria         varchar(50),
    motivo_declaracion            numeric(2) NOT NULL REFERENCES motivo_declaracion,
    estado_construccion           numeric(2) NOT NULL REFERENCES estado_construccion,
    sub_grupo                     numeric(2) NOT NULL,
    tipo_inafectacion             numeric(2) NOT NULL DEFAULT 1,
    reemplazo_declaracion         numeric(1) NOT NULL DEFAULT 0,
    fecha_expediente_wq_anterior  date,
    porcentaje_copropiedad        numeric(5,2) NOT NULL DEFAULT 100
                                  CHECK (porcentaje_copropiedad BETWEEN 0 AND 100),
    condicion_propietario         numeric(2) NOT NULL REFERENCES condicion_propietario,
    area_terreno                  numeric(18,3) NOT NULL DEFAULT 0,
    fecha_proceso                 date NOT NULL DEFAULT current_date,
    motivo_caracteristica         numeric(2) NOT NULL DEFAULT 1,
    ano_declaracion_anterior      numeric(4) NOT NULL DEFAULT 0,
    procesado                     si_no NOT NULL DEFAULT 'N',
    numero_copropiedad            numeric(3) NOT NULL DEFAULT 0,
    numero_resolucion             varchar(20) NOT NULL DEFAULT ' ',
    grupo                         numeric(2) NOT NULL,
    tipo_predio                   numeric(2) NOT NULL REFERENCES tipo_predio,
    sec_ejec                      numeric(6),
    fecha_resolucion              date NOT NULL DEFAULT '1901-01-01',
    inicio_resolucion             date NOT NULL DEFAULT '1901-01-01',
    termino_resolucion            date NOT NULL DEFAULT '1901-01-01',
    area_comun                    numeric(18,3) NOT NULL DEFAULT 0,
    ano_declaracion               anio NOT NULL REFERENCES ano_aplicacion,
    numero_declaracion            varchar(10) NOT NULL,
    tipo_doc_representante        varchar(2) NOT NULL DEFAULT ' ',
    num_doc_representante         varchar(20) NOT NULL DEFAULT ' ',
    predio_id                     numeric(10) NOT NULL,
    fecha_estado                  date NOT NULL DEFAULT '1901-01-01',
    clasificacion_predio          numeric(2) NOT NULL REFERENCES clasificacion_predio,
    tipo_transferencia            numeric(3) NOT NULL DEFAULT 0,
    motivo_especificado           numeric(2) NOT NULL DEFAULT 0,
    tipo_reemplazo_dju            numeric(2) NOT NULL DEFAULT 0,
    PRIMARY KEY (predio_expediente_id, sec_ejec),
    UNIQUE (predio_id, sec_ejec, predio_expediente_id),
    CONSTRAINT predio_expediente_numero_unico UNIQUE (sec_ejec, ano_declaracion, numero_declaracion),
    FOREIGN KEY (predio_id, sec_ejec) REFERENCES predio,
    -- Not down to the use itself: a clerk may change the group and save without visiting that box.
    FOREIGN KEY (grupo, sub_grupo) REFERENCES uso_sub_grupo
);
CREATE INDEX ON predio_expediente (predio_expediente_anterior_id);
CREATE INDEX predio_expediente_representante_idx ON predio_expediente (num_doc_representante);

-- The titular (1) and the spouse (2) of a declaration.
CREATE TABLE predio_expediente_propietario (
    predio_id            numeric(10) NOT NULL,
    predio_expediente_id numeric(10),
    propietario_id       numeric(10) NOT NULL,
    tipo_parentesco      numeric(2) CHECK (tipo_parentesco IN (1, 2)),
    situacion            numeric(2) NOT NULL DEFAULT 0,
    estado               estado_fila NOT NULL DEFAULT 'A',
    sec_ejec             numeric(6),
    PRIMARY KEY (predio_expediente_id, sec_ejec, tipo_parentesco),
    FOREIGN KEY (propietario_id, sec_ejec) REFERENCES persona_municipio (persona_municipio_id, sec_ejec),
    -- A row left on another property would drop the declaration from its owner's account.
    -- Deferred, because a move changes the header first.
    CONSTRAINT propietario_del_predio_declarado
        FOREIGN KEY (predio_id, sec_ejec, predio_expediente_id)
        REFERENCES predio_expediente (predio_id, sec_ejec, predio_expediente_id)
        DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX ON predio_expediente_propietario (propietario_id, sec_ejec);

-- The previous owners named by a declaration.
CREATE TABLE predio_transferencia (
    predio_expediente_id numeric(10),
    propietario_id       numeric(10),
    sec_ejec             numeric(6),
    PRIMARY KEY (predio_expediente_id, sec_ejec, propietario_id),
    FOREIGN KEY (predio_expediente_id, sec_ejec) REFERENCES predio_expediente,
    FOREIGN KEY (propietario_id, sec_ejec) REFERENCES persona_municipio (persona_municipio_id, sec_ejec)
);
CREATE INDEX ON predio_transferencia (propietario_id, sec_ejec);

-- Every property that a taxpayer ever declared.
CREATE TABLE predio_propietario (
    propietario_id numeric(10),
    predio_id      numeric(10),
    sec_ejec       numeric(6),
    PRIMARY KEY (propietario_id, sec_ejec, predio_id),
    FOREIGN KEY (propietario_id, sec_ejec) REFERENCES persona_municipio (persona_municipio_id, sec_ejec),
    FOREIGN KEY (predio_id, sec_ejec) REFERENCES predio ON DELETE CASCADE
);
CREATE INDEX ON predio_propietario (predio_id, sec_ejec);

-- A construction line. It may be saved incomplete, with zeros; the assessment then says what lacks.
CREATE TABLE predio_caracteristica (
    predio_expediente_id     numeric(10),
    piso_predio              varchar(2),
    estado_conservacion      numeric(2) NOT NULL DEFAULT 0,
    material_predominante    numeric(2) NOT NULL DEFAULT 0,
    ano_construccion         numeric(4) NOT NULL DEFAULT 0,
    mes_construccion         numeric(2) NOT NULL DEFAULT 0 CHECK (mes_construccion BETWEEN 0 AND 12),
    region_natural           region NOT NULL,
    categoria_piso           letra_categoria NOT NULL DEFAULT 'J',
    categoria_puerta_ventana letra_categoria NOT NULL DEFAULT 'J',
    categoria_techo          letra_categoria NOT NULL DEFAULT 'J',
    categoria_revestimiento  letra_categoria NOT NULL DEFAULT 'J',
    categoria_bano           letra_categoria NOT NULL DEFAULT 'J',
    categoria_muro_columna   letra_categoria NOT NULL DEFAULT 'J',
    area_construida          numeric(12,3) NOT NULL DEFAULT 0,
    categoria_electrica      letra_categoria NOT NULL DEFAULT 'J',
    secuencia                numeric(3) CHECK (secuencia > 0),
    sec_ejec                 numeric(6),
    descripcion              varchar(250),
    PRIMARY KEY (predio_expediente_id, sec_ejec, secuencia),
    FOREIGN KEY (predio_expediente_id, sec_ejec) REFERENCES predio_expediente
);

-- The values of a declaration in a year. The computed ones hold only while estado_proceso is A.
CREATE TABLE predio_resumen (
    predio_expediente_id      numeric(10),
    ano_aplicacion            anio REFERENCES ano_aplicacion,
    valor_terreno_urbano      numeric(18,3) NOT NULL DEFAULT 0,
    valor_total_construccion  numeric(18,3) NOT NULL DEFAULT 0,
    valor_otras_instalaciones numeric(18,3) NOT NULL DEFAULT 0,
    autoavaluo                numeric(18,3) NOT NULL DEFAULT 0,
    arancel                   numeric(6,2) NOT NULL DEFAULT 0,
    valor_terreno_rural       numeric(18,3) NOT NULL DEFAULT 0,
    valor_terreno             numeric(18,3) NOT NULL DEFAULT 0,
    valor_total_comun         numeric(18,3) NOT NULL DEFAULT 0,
    sec_ejec                  numeric(6),
    estado_proceso            estado_de_proceso NOT NULL DEFAULT 'N',
    fecha_estado_proceso      date NOT NULL DEFAULT current_date,
    cod_error                 numeric(2) NOT NULL DEFAULT 0,
    cod_mensa                 numeric(4) NOT NULL DEFAULT 0,
    PRIMARY KEY (predio_expediente_id, sec_ejec, ano_aplicacion),
    FOREIGN KEY (predio_expediente_id, sec_ejec) REFERENCES predio_expediente
);
CREATE INDEX ON predio_resumen (sec_ejec, ano_aplicacion);

-- The value of a construction line in a year.
CREATE TABLE caracteristica_valorizada (
    predio_expediente_id      numeric(10),
    ano_aplicacion            anio,
    antiguedad_construccion   numeric(4) NOT NULL DEFAULT 0,
    valor_unitario            numeric(18,3) NOT NULL DEFAULT 0,
    porcentaje_depreciacion   numeric(5,2) NOT NULL DEFAULT 0,
    monto_depreciado          numeric(15,2) NOT NULL DEFAULT 0,
    valor_unitario_depreciado numeric(18,3) NOT NULL DEFAULT 0,
    valor_area_construida     numeric(18,3) NOT NULL DEFAULT 0,
    secuencia                 numeric(3),
    sec_ejec                  numeric(6),
    valor_unitario_sobretasa  numeric(15,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (predio_expediente_id, sec_ejec, ano_aplicacion, secuencia),
    FOREIGN KEY (predio_expediente_id, sec_ejec, ano_aplicacion) REFERENCES predio_resumen,
    -- Deferred, because a save writes these rows before their lines.
    CONSTRAINT valorizacion_de_una_linea
        FOREIGN KEY (predio_expediente_id, sec_ejec, secuencia) REFERENCES predio_caracteristica
        ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED
);

-- A property declared in a year. A trigger on predio_resumen creates the row, and the generation
-- of an account marks it P.
CREATE TABLE predio_anual (
    predio_id      numeric(10),
    ano_aplicacion anio REFERENCES ano_aplicacion,
    sec_ejec       numeric(6),
    estado_proceso estado_de_proceso NOT NULL DEFAULT 'N',
    PRIMARY KEY (predio_id, sec_ejec, ano_aplicacion),
    FOREIGN KEY (predio_id, sec_ejec) REFERENCES predio ON DELETE CASCADE
);
