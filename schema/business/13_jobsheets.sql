-- Job-bag sheets: the tables of the sheet reports and their dialogs.

-- Base sheet: the bundle size of a delivery kind, printed after its name
-- ("/ n pld") when it is 2 or more.
ALTER TABLE levezetes ADD COLUMN IF NOT EXISTS lev_kotegpld integer NOT NULL DEFAULT 0;
