-- Users, their menus, and the log of backups.

CREATE TABLE menus (
    cmenu_id  varchar(2) PRIMARY KEY,
    cmenuname varchar(100)
);

CREATE TABLE users (
    cuser_id      varchar(8) PRIMARY KEY,
    cuserlname    varchar(50),
    cuserfname    varchar(50),
    cpassword     varchar(128),  -- an Argon2id hash; without one the user can't log in
    lsupervisor   si_no NOT NULL DEFAULT 'N',
    lcontador     si_no NOT NULL DEFAULT 'N',
    lpresupuestal si_no NOT NULL DEFAULT 'N',
    cmenu_id      varchar(2) NOT NULL REFERENCES menus,
    tipo_ue       varchar(2) NOT NULL DEFAULT '01',
    sec_ejec      numeric(6) NOT NULL REFERENCES entidad_estado,
    cestado       numeric(1) NOT NULL DEFAULT 1 CHECK (cestado IN (0, 1)),
    flag_insert   si_no NOT NULL DEFAULT 'N',
    flag_update   si_no NOT NULL DEFAULT 'N',
    flag_delete   si_no NOT NULL DEFAULT 'N',
    flag_query    si_no NOT NULL DEFAULT 'N',
    flag_store    si_no NOT NULL DEFAULT 'N'
);

-- The rows of the owner RUZADEVE, who is no user, are the template: they hold the whole menu. A
-- user's row has the key of a template row, and only its estado counts (1 granted).
--
-- The transfer files follow the order and the widths of the columns of these two tables.

-- The titles of the menu bar (titulo_sec 00) and the headers of their submenus.
CREATE TABLE users_menu (
    cuser_id      varchar(8),
    cmenu_id      varchar(2) REFERENCES menus,
    titulo        varchar(2),
    titulo_sec    varchar(2),
    tipo          varchar(10) NOT NULL,  -- Menu or Submenu
    orden         varchar(2),
    nombre        varchar(20),
    procedimiento varchar(10),
    estado        numeric(1) NOT NULL DEFAULT 1,
    PRIMARY KEY (cuser_id, cmenu_id, titulo, titulo_sec)
);

-- The bars. No key points to users_menu, since users have no copy of a submenu's header.
CREATE TABLE users_opcion (
    cuser_id      varchar(8),
    cmenu_id      varchar(2) REFERENCES menus,
    titulo        varchar(2),
    titulo_sec    varchar(2),
    opcion        varchar(2),
    tipo          varchar(10) NOT NULL,  -- Barra, Separador, Submenu or BarraSys
    orden         varchar(10),
    procedimiento varchar(10),
    nombre        varchar(80),
    condicion     varchar(100),
    salto_tabla   varchar(20),
    salto_campo   varchar(30),
    comando       varchar(100),
    estado        numeric(1) NOT NULL DEFAULT 1,
    -- The submenu that a Submenu bar opens.
    titulo1       varchar(2),
    titulo_sec1   varchar(2),
    PRIMARY KEY (cuser_id, cmenu_id, titulo, titulo_sec, opcion)
);

CREATE TABLE file_backup (
    sec_ejec    numeric(6) NOT NULL REFERENCES entidad_estado,
    archivo     varchar(100),  -- without folder and extension
    fecha       timestamp(0) DEFAULT localtimestamp,
    ruta        varchar(4096),
    observacion varchar(250),
    PRIMARY KEY (fecha, archivo, ruta)
);
