# shellcheck shell=bash
# Builds a database from the files of db/. The *_script functions only print psql commands, so
# that a caller can join several and run them in one transaction.

# db_files PATTERN...: the matching files of db/, in file-name order whatever the locale.
db_files() (
    cd "$VASK_ROOT/db" || exit
    for pattern; do compgen -G "$pattern" || true; done | LC_ALL=C sort
)

# migration_version migrations/NNN_area.sql
migration_version() {
    local name=${1##*/}
    echo $((10#${name%%_*}))
}

latest_version() {
    migration_version "$(db_files 'migrations/*.sql' | tail -n 1)"
}

# csv_columns FILE: the column names of its first line, as they would stand in SQL.
csv_columns() {
    local header name='[a-z_][a-z0-9_]*'
    header=$(head -n 1 -- "$1" | tr -d '\r" ')
    header=${header#$'\xef\xbb\xbf'}
    header=${header,,}
    [[ $header =~ ^$name(,$name)*$ ]] || die "$1, line 1: expected the column names, separated by commas"
    echo "$header"
}

# create_database NAME PSQL_ARGUMENTS...: sorted by code point, but knowing that Ñ is a letter.
create_database() {
    run_sql --dbname postgres --set name="$1" "${@:2}" <<'SQL'
SELECT format($$CREATE DATABASE %I OWNER vask_owner TEMPLATE template0
                ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'$$, :'name')
 WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = :'name') \gexec
SQL
}

# Applies the migrations that the database lacks, then reloads every package.
migrate_script() {
    local file version
    printf '\\i tools/prepare_migration.sql\n'
    for file in $(db_files 'migrations/*.sql'); do
        version=$(migration_version "$file")
        cat <<SQL
SELECT NOT EXISTS (SELECT FROM schema_migrations WHERE version = $version) AS pending \\gset
\\if :pending
    \\i $file
    INSERT INTO schema_migrations (version, name) VALUES ($version, '${file##*/}');
\\endif
SQL
    done
    data_script 'packages/*.sql'
}

# data_script PATTERN...: runs each NN_name.sql, and copies each NN_table.csv into its table.
data_script() {
    local file table columns
    for file in $(db_files "$@"); do
        case $file in
        *.sql) printf '\\i %s\n' "$file" ;;
        *.csv)
            table=$(basename "$file" .csv)
            columns=$(csv_columns "$VASK_ROOT/db/$file") || exit
            printf '\\copy %s (%s) FROM %s (FORMAT csv, HEADER)\n' "${table#*_}" "$columns" "'$file'"
            ;;
        esac
    done
}

# What every installation starts from: the schema and the reference data.
install_script() {
    migrate_script
    data_script 'reference/*'
}

# run_script SCRIPT PSQL_ARGUMENTS...: all or nothing. Query results are not shown.
run_script() {
    run_sql "${@:2}" --single-transaction --output /dev/null --file - <<<"$1"
}
