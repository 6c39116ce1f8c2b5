-- The update database. Tables arrive with the installer.
SET client_min_messages = warning;
