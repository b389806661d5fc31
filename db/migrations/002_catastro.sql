-- The urban cadastre, and the tables by which land and buildings are valued.

-- Sectors and blocks ------------------------------------------------------------------------------

CREATE TABLE sector_catastral (
    sec_ejec         numeric(6) REFERENCES entidad_estado,
    sector_catastral numeric(2) CHECK (sector_catastral >= 0),
    descripcion      varchar(150) NOT NULL,
    estado           estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, sector_catastral)
);

CREATE TABLE manzana_catastral (
    sec_ejec          numeric(6),
    sector_catastral  numeric(2),
    manzana_catastral numeric(2) CHECK (manzana_catastral >= 0),
    descripcion       varchar(150) NOT NULL,
    -- 1: both sides of a street may be entered at once for this block.
    lado_manzana      numeric(1) NOT NULL DEFAULT 0 CHECK (lado_manzana IN (0, 1)),
    estado            estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, sector_catastral, manzana_catastral),
    FOREIGN KEY (sec_ejec, sector_catastral) REFERENCES sector_catastral
);

-- Developments and streets ------------------------------------------------------------------------

CREATE TABLE tipo_habilitacion (
    tipo_habilitacion numeric(2) PRIMARY KEY,
    descripcion       varchar(50) NOT NULL,
    estado            estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE tipo_via (
    tipo_via    numeric(2) PRIMARY KEY,
    descripcion varchar(50) NOT NULL,
    estado      estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE habilitacion (
    sec_ejec          numeric(6) REFERENCES entidad_estado,
    habilitacion      numeric(4) CHECK (habilitacion >= 0),
    nombre            varchar(150) NOT NULL,
    alias             varchar(35),
    tipo_habilitacion numeric(2) NOT NULL REFERENCES tipo_habilitacion,
    es_formal         si_no NOT NULL DEFAULT 'S',
    estado            estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, habilitacion),
    CONSTRAINT habilitacion_nombre_unico UNIQUE (sec_ejec, tipo_habilitacion, nombre)
);

CREATE TABLE via (
    sec_ejec  numeric(6) REFERENCES entidad_estado,
    via       numeric(4) CHECK (via >= 0),
    tipo_via  numeric(2) NOT NULL REFERENCES tipo_via,
    nombre    varchar(150) NOT NULL,
    alias     varchar(35),
    -- The first and last block number; kilometres on a highway (type 6).
    inicio    numeric(7,3) NOT NULL DEFAULT 0 CHECK (inicio >= 0),
    fin       numeric(7,3) NOT NULL CHECK (fin >= 0),
    es_formal si_no NOT NULL DEFAULT 'S',
    estado    estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (sec_ejec, via),
    CONSTRAINT via_nombre_unico UNIQUE (sec_ejec, tipo_via, nombre)
);

-- Block sides -------------------------------------------------------------------------------------

CREATE SEQUENCE cuadra_lado_seq AS integer;

-- One side of one block-length of a street: what the cadastre locates and prices land by.
CREATE TABLE cuadra_lado (
    cuadra_lado_id numeric(10) PRIMARY KEY CHECK (cuadra_lado_id > 0),
    sec_ejec       numeric(6) NOT NULL,
    habilitacion   numeric(4) NOT NULL,
    via            numeric(4) NOT NULL,
    manzana_urbana varchar(5) NOT NULL,
    cuadra         numeric(5) NOT NULL CHECK (cuadra >= 0),
    -- 1 odd, 2 even. 0 (both) is never entered, but may come with data from elsewhere.
    lado           numeric(1) NOT NULL CHECK (lado IN (0, 1, 2)),
    es_formal      si_no NOT NULL DEFAULT 'S',
    UNIQUE (cuadra_lado_id, sec_ejec),
    -- An address must lead to one block side, and so to one tariff.
    CONSTRAINT cuadra_lado_unico UNIQUE (sec_ejec, habilitacion, via, manzana_urbana, cuadra, lado),
    FOREIGN KEY (sec_ejec, habilitacion) REFERENCES habilitacion,
    FOREIGN KEY (sec_ejec, via) REFERENCES via
);
CREATE INDEX ON cuadra_lado (sec_ejec, via);

-- The cadastral blocks that a block side touches.
CREATE TABLE cuadra_lado_catastro (
    sec_ejec          numeric(6),
    cuadra_lado_id    numeric(10),
    sector_catastral  numeric(2),
    manzana_catastral numeric(2),
    PRIMARY KEY (cuadra_lado_id, sec_ejec, sector_catastral, manzana_catastral),
    FOREIGN KEY (cuadra_lado_id, sec_ejec) REFERENCES cuadra_lado (cuadra_lado_id, sec_ejec),
    FOREIGN KEY (sec_ejec, sector_catastral, manzana_catastral) REFERENCES manzana_catastral
);
CREATE INDEX ON cuadra_lado_catastro (sec_ejec, sector_catastral, manzana_catastral);

-- The value of a square metre of land. A block side without a row has no tariff that year.
CREATE TABLE arancel_cuadra_lado (
    sec_ejec       numeric(6),
    ano_aplicacion anio,
    cuadra_lado_id numeric(10),
    arancel        numeric(6,2) NOT NULL CHECK (arancel > 0),
    PRIMARY KEY (cuadra_lado_id, sec_ejec, ano_aplicacion),
    FOREIGN KEY (cuadra_lado_id, sec_ejec) REFERENCES cuadra_lado (cuadra_lado_id, sec_ejec)
);

-- Properties --------------------------------------------------------------------------------------

CREATE TABLE uso_grupo (
    grupo  numeric(2) PRIMARY KEY,
    nombre varchar(100) NOT NULL
);

CREATE TABLE uso_sub_grupo (
    grupo     numeric(2) REFERENCES uso_grupo,
    sub_grupo numeric(2),
    nombre    varchar(100) NOT NULL,
    PRIMARY KEY (grupo, sub_grupo)
);

CREATE TABLE uso_predio (
    grupo       numeric(2),
    sub_grupo   numeric(2),
    uso_predio  numeric(2),
    nombre      varchar(100) NOT NULL,
    estado      estado_fila NOT NULL DEFAULT 'A',
    es_inafecto si_no NOT NULL DEFAULT 'N',
    PRIMARY KEY (grupo, sub_grupo, uso_predio),
    FOREIGN KEY (grupo, sub_grupo) REFERENCES uso_sub_grupo
);

-- A location made by a declaration takes its property's id, and one made by the property master
-- takes an id of its own. The two ranges must therefore never meet.
CREATE SEQUENCE predio_seq AS integer MAXVALUE 999999999;
CREATE SEQUENCE predio_ubicacion_seq AS integer MINVALUE 1000000001;

CREATE TABLE predio_ubicacion (
    sec_ejec            numeric(6),
    predio_ubicacion_id numeric(10) CHECK (predio_ubicacion_id > 0),
    cuadra_lado_id      numeric(10) NOT NULL,
    block               varchar(15),
    lote                varchar(10),
    numero_direccion    varchar(7),
    numero_alterno      varchar(7),
    km                  numeric(5),
    -- These three make the cadastral code. It is no key: a moved property keeps its sequence.
    manzana_catastral   numeric(2) NOT NULL,
    sector_catastral    numeric(2) NOT NULL,
    secuencia_catastral numeric(4) CHECK (secuencia_catastral > 0),
    PRIMARY KEY (predio_ubicacion_id, sec_ejec),
    CONSTRAINT predio_ubicacion_en_catastro
        FOREIGN KEY (cuadra_lado_id, sec_ejec, sector_catastral, manzana_catastral)
        REFERENCES cuadra_lado_catastro
);
CREATE INDEX predio_ubicacion_cuadra_lado_idx
    ON predio_ubicacion (cuadra_lado_id, sec_ejec, sector_catastral, manzana_catastral);
-- The next sequence of a block is drawn over all units.
CREATE INDEX predio_ubicacion_codigo_idx
    ON predio_ubicacion (sector_catastral, manzana_catastral, secuencia_catastral);

CREATE TABLE predio (
    predio_id           numeric(10) CHECK (predio_id > 0),
    sec_ejec            numeric(6),
    -- Use and owner of an exempt property; 0 or NULL for none, hence no foreign keys.
    grupo               numeric(2),
    sub_grupo           numeric(2),
    uso_predio          numeric(2),
    propietario_id      numeric(10),
    es_inafecto         si_no NOT NULL DEFAULT 'N',
    predio_ubicacion_id numeric(10) NOT NULL,
    numero_departamento varchar(7),
    interior            varchar(7),
    estado              estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (predio_id, sec_ejec),
    UNIQUE (predio_ubicacion_id, sec_ejec),
    FOREIGN KEY (predio_ubicacion_id, sec_ejec) REFERENCES predio_ubicacion
);
CREATE INDEX ON predio (propietario_id);

-- Depreciation ------------------------------------------------------------------------------------

CREATE TABLE clasificacion_predio (
    clasificacion_predio numeric(2) PRIMARY KEY,
    descripcion          varchar(100) NOT NULL,
    estado               estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE material_predominante (
    material_predominante numeric(2) PRIMARY KEY,
    descripcion           varchar(100) NOT NULL,
    estado                estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE estado_conservacion (
    estado_conservacion numeric(2) PRIMARY KEY,
    descripcion         varchar(100) NOT NULL,
    estado              estado_fila NOT NULL DEFAULT 'A'
);

CREATE TABLE cuadro_depreciacion (
    ano_aplicacion          anio,
    clasificacion_predio    numeric(2) REFERENCES clasificacion_predio,
    antiguedad              numeric(3) CHECK (antiguedad >= 0),  -- up to this many years
    material_predominante   numeric(2) REFERENCES material_predominante,
    estado_conservacion     numeric(2) REFERENCES estado_conservacion,
    porcentaje_depreciacion numeric(5,2) NOT NULL CHECK (porcentaje_depreciacion BETWEEN 0 AND 100),
    PRIMARY KEY (ano_aplicacion, clasificacion_predio, material_predominante, estado_conservacion, antiguedad)
);

-- Unit building values ----------------------------------------------------------------------------
--
-- Each of the seven components of a building has two tables: what its letters mean in a region,
-- and what a square metre of each is worth in a year.

-- From A, the best, to J, which also stands for a component that is absent.
CREATE DOMAIN letra_categoria AS varchar(1) CHECK (VALUE ~ '^[A-J]$');

CREATE TABLE categoria_muro_columna (
    region_natural         region,
    categoria_muro_columna letra_categoria,
    descripcion            varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_muro_columna)
);

CREATE TABLE categoria_muro_aplicacion (
    ano_aplicacion         anio,
    region_natural         region,
    categoria_muro_columna letra_categoria,
    valor_categoria        numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado                 estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_muro_columna),
    FOREIGN KEY (region_natural, categoria_muro_columna) REFERENCES categoria_muro_columna
);

CREATE TABLE categoria_techo (
    region_natural  region,
    categoria_techo letra_categoria,
    descripcion     varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_techo)
);

CREATE TABLE categoria_techo_aplicacion (
    ano_aplicacion  anio,
    region_natural  region,
    categoria_techo letra_categoria,
    valor_categoria numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado          estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_techo),
    FOREIGN KEY (region_natural, categoria_techo) REFERENCES categoria_techo
);

CREATE TABLE categoria_piso (
    region_natural  region,
    categoria_piso  letra_categoria,
    descripcion     varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_piso)
);

CREATE TABLE categoria_piso_aplicacion (
    ano_aplicacion  anio,
    region_natural  region,
    categoria_piso  letra_categoria,
    valor_categoria numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado          estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_piso),
    FOREIGN KEY (region_natural, categoria_piso) REFERENCES categoria_piso
);

CREATE TABLE categoria_puerta_ventana (
    region_natural           region,
    categoria_puerta_ventana letra_categoria,
    descripcion              varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_puerta_ventana)
);

CREATE TABLE categoria_puerta_aplicacion (
    ano_aplicacion           anio,
    region_natural           region,
    categoria_puerta_ventana letra_categoria,
    valor_categoria          numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado                   estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_puerta_ventana),
    FOREIGN KEY (region_natural, categoria_puerta_ventana) REFERENCES categoria_puerta_ventana
);

CREATE TABLE categoria_revestimiento (
    region_natural          region,
    categoria_revestimiento letra_categoria,
    descripcion             varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_revestimiento)
);

CREATE TABLE categoria_revestimiento_aplica (
    ano_aplicacion          anio,
    region_natural          region,
    categoria_revestimiento letra_categoria,
    valor_categoria         numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado                  estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_revestimiento),
    FOREIGN KEY (region_natural, categoria_revestimiento) REFERENCES categoria_revestimiento
);

CREATE TABLE categoria_bano (
    region_natural  region,
    categoria_bano  letra_categoria,
    descripcion     varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_bano)
);

CREATE TABLE categoria_bano_aplicacion (
    ano_aplicacion  anio,
    region_natural  region,
    categoria_bano  letra_categoria,
    valor_categoria numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado          estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_bano),
    FOREIGN KEY (region_natural, categoria_bano) REFERENCES categoria_bano
);

CREATE TABLE categoria_electrica (
    region_natural      region,
    categoria_electrica letra_categoria,
    descripcion         varchar(250) NOT NULL,
    PRIMARY KEY (region_natural, categoria_electrica)
);

CREATE TABLE categoria_electrica_aplicacion (
    ano_aplicacion      anio,
    region_natural      region,
    categoria_electrica letra_categoria,
    valor_categoria     numeric(8,2) NOT NULL CHECK (valor_categoria >= 0),
    estado              estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (ano_aplicacion, region_natural, categoria_electrica),
    FOREIGN KEY (region_natural, categoria_electrica) REFERENCES categoria_electrica
);
