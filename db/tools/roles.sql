-- The two roles of a server. A superuser runs this once, and then gives each its password.
--   vask_owner  owns the database, migrates it, and restores backups into new databases
--   vask_app    what the application connects as: it reads and writes rows, and nothing more

SELECT format('CREATE ROLE %I %s', name, attributes)
  FROM (VALUES ('vask_owner', 'LOGIN CREATEDB'), ('vask_app', 'LOGIN')) AS role (name, attributes)
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = name) \gexec
