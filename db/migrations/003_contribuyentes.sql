-- Persons, shared by all units, and their registration as taxpayers of one.

CREATE TABLE persona (
    tipo_doc            varchar(2),  -- list DOC_ID_PERSONA
    num_doc             varchar(20),
    -- A company has its name in apellido_paterno, and a blank or NULL in the other two.
    apellido_paterno    varchar(40) NOT NULL,
    apellido_materno    varchar(40),
    nombre              varchar(150),
    -- Only the older maintenance screen fills the rest.
    direccion           varchar(200),
    sexo                varchar(1),
    fecha_nacimiento    date,
    fecha_fallecimiento date,
    es_fallecido        si_no DEFAULT 'N',
    es_fallecido_reniec si_no DEFAULT 'N',
    estado              varchar(1) DEFAULT 'A',
    PRIMARY KEY (tipo_doc, num_doc),
    CONSTRAINT persona_documento_valido CHECK (
        CASE tipo_doc
            WHEN '01' THEN num_doc ~ '^[0-9]{8}$'
            WHEN '06' THEN num_doc ~ '^[0-9]{11}$'
            ELSE num_doc <> '' AND num_doc = btrim(num_doc)
        END)
);

CREATE SEQUENCE persona_municipio_seq AS integer;

-- A taxpayer. Other tables call its id propietario_id.
CREATE TABLE persona_municipio (
    persona_municipio_id      numeric(10) PRIMARY KEY CHECK (persona_municipio_id > 0),
    sec_ejec                  numeric(6) NOT NULL REFERENCES entidad_estado,
    tipo_doc                  varchar(2) NOT NULL,
    num_doc                   varchar(20) NOT NULL,
    fecha_inscripcion         date NOT NULL DEFAULT current_date,
    estado_envio              varchar(1) NOT NULL DEFAULT 'P',
    nacionalidad              numeric(3) NOT NULL DEFAULT 0,

    -- The fiscal domicile. A local one has no district (it is the unit's own) but a block side.
    departamento              codigo_geografico,
    provincia                 codigo_geografico,
    distrito                  codigo_geografico,
    domicilio                 varchar(200) DEFAULT ' ',  -- free text of the older screen
    tipo_habilitacion         numeric(2) REFERENCES tipo_habilitacion,
    nombre_habilitacion       varchar(30),
    tipo_via                  numeric(2) REFERENCES tipo_via,
    nombre_via                varchar(30),
    block                     varchar(5),
    lote                      varchar(10),
    km                        varchar(5) DEFAULT ' ',
    numero_direccion          varchar(7),
    numero_alterno            varchar(7),
    numero_departamento       varchar(7),
    interior                  varchar(7),
    telefono                  numeric(10) NOT NULL DEFAULT 0,
    casilla_postal            varchar(50),
    email                     varchar(50),
    es_foraneo                si_no NOT NULL DEFAULT 'N',

    es_rentas                 si_no NOT NULL DEFAULT 'N',
    es_registro_civil         si_no NOT NULL DEFAULT 'N',
    es_licencia               si_no NOT NULL DEFAULT 'N',
    es_coactiva               si_no NOT NULL DEFAULT 'N',
    es_alcabala               si_no NOT NULL DEFAULT 'N',
    es_fraccionamiento        si_no NOT NULL DEFAULT 'N',
    es_arbitrio               si_no NOT NULL DEFAULT 'N',
    es_inafecto               si_no NOT NULL DEFAULT 'N',

    es_pensionista            si_no NOT NULL DEFAULT 'N',
    base_legal                varchar(2),  -- list REGIMEN_PENSIONARIO
    resolucion                varchar(7),
    expediente_administrativo varchar(30),
    fecha_inicio              date,        -- where the master stores the resolution's date
    resolucion_fecha          date,
    expediente_fecha          date,
    remuneracion_pensionista  numeric(10,2) NOT NULL DEFAULT 0 CHECK (remuneracion_pensionista >= 0),

    cuadra_lado_id            numeric(10),
    -- 0 when the block side has no cadastral link, hence no foreign key.
    sector_catastral          numeric(2),
    manzana_catastral         numeric(2),

    UNIQUE (persona_municipio_id, sec_ejec),
    CONSTRAINT persona_municipio_documento_unico UNIQUE (tipo_doc, num_doc, sec_ejec),
    CONSTRAINT persona_municipio_inafecto_con_ruc CHECK (es_inafecto = 'N' OR tipo_doc = '06'),
    CONSTRAINT persona_municipio_pensionista_con_dni CHECK (es_pensionista = 'N' OR tipo_doc = '01'),
    FOREIGN KEY (tipo_doc, num_doc) REFERENCES persona,
    FOREIGN KEY (departamento, provincia, distrito) REFERENCES distrito MATCH FULL,
    FOREIGN KEY (cuadra_lado_id, sec_ejec) REFERENCES cuadra_lado (cuadra_lado_id, sec_ejec)
);
CREATE INDEX ON persona_municipio (cuadra_lado_id);
CREATE INDEX persona_municipio_inafectos_idx ON persona_municipio (tipo_doc, num_doc) WHERE es_inafecto = 'S';
