-- The business database. Each subsystem adds its own file, applied in order.
SET client_min_messages = warning;
