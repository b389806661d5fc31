-- Geography, executing units and the general code lists.
--
-- Throughout the schema, a code or an id is numeric(p) so that a value too wide for its box fails,
-- and a key names a drawn id before sec_ejec so that it also serves the reads that span units.

-- Active or inactive. An inactive row stays, and is no longer offered.
CREATE DOMAIN estado_fila AS varchar(1) CHECK (VALUE IN ('A', 'I'));

CREATE DOMAIN si_no AS varchar(1) CHECK (VALUE IN ('S', 'N'));

CREATE DOMAIN anio AS numeric(4) CHECK (VALUE >= 1000);

-- 1 coast, 2 highlands, 3 jungle.
CREATE DOMAIN region AS numeric(2) CHECK (VALUE IN (1, 2, 3));

-- A spreadsheet readily drops the leading zero of a geographic code.
CREATE DOMAIN codigo_geografico AS varchar(2) CHECK (VALUE ~ '^[0-9]{2}$');

CREATE TABLE departamento (
    departamento codigo_geografico PRIMARY KEY,
    nombre       varchar(100) NOT NULL
);

CREATE TABLE provincia (
    departamento codigo_geografico REFERENCES departamento,
    provincia    codigo_geografico,
    nombre       varchar(100) NOT NULL,
    PRIMARY KEY (departamento, provincia)
);

CREATE TABLE distrito (
    departamento   codigo_geografico,
    provincia      codigo_geografico,
    distrito       codigo_geografico,
    nombre         varchar(100) NOT NULL,
    region_natural region,  -- needed only where a unit has its seat
    PRIMARY KEY (departamento, provincia, distrito),
    FOREIGN KEY (departamento, provincia) REFERENCES provincia
);

-- The executing units: the municipalities that share this database.
CREATE TABLE entidad_estado (
    sec_ejec     numeric(6) PRIMARY KEY CHECK (sec_ejec > 0),
    nombre       varchar(150) NOT NULL,
    departamento codigo_geografico,
    provincia    codigo_geografico,
    distrito     codigo_geografico,
    FOREIGN KEY (departamento, provincia, distrito) REFERENCES distrito MATCH FULL
);

-- The years that can be worked on, in any unit.
CREATE TABLE ano_aplicacion (
    ano_aplicacion anio PRIMARY KEY
);

-- Operating parameters of a unit. Screens know its first year of operation by two names.
CREATE TABLE par_ope_rentas (
    sec_ejec             numeric(6) PRIMARY KEY REFERENCES entidad_estado,
    ano_inicio_operacion anio NOT NULL,
    ano_aplicacion       numeric(4) GENERATED ALWAYS AS (ano_inicio_operacion) STORED
);

-- The short code lists that have no table of their own; codigo names the list.
CREATE TABLE codigo_general_det (
    codigo      varchar(30),
    codigo_det  varchar(10),
    descripcion varchar(150) NOT NULL,
    estado      estado_fila NOT NULL DEFAULT 'A',
    PRIMARY KEY (codigo, codigo_det)
);
