-- Opens the transaction of every migration run.

-- Two workstations may try to migrate at once.
SELECT pg_advisory_xact_lock(hashtextextended('schema_migrations', 0));

CREATE TABLE IF NOT EXISTS schema_migrations (
    version    integer PRIMARY KEY,
    name       text NOT NULL,
    applied_at timestamptz NOT NULL DEFAULT now()
);
REVOKE ALL ON schema_migrations FROM vask_app;
GRANT SELECT ON schema_migrations TO vask_app;

-- The application may use whatever migrations and packages create, so they need no grants.
ALTER DEFAULT PRIVILEGES GRANT USAGE ON SCHEMAS TO vask_app;
ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO vask_app;
ALTER DEFAULT PRIVILEGES GRANT USAGE, SELECT ON SEQUENCES TO vask_app;
