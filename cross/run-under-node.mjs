// Runs a WebAssembly module for WASI preview 1 under node, as a program: it
// gets node's environment and three standard streams, MODULE as its name
// and the ARGUMENTs, and node exits with its exit status.
// usage: node --no-warnings run-under-node.mjs MODULE [ARGUMENT...]
import { readFile } from 'node:fs/promises';
import { argv, env, exit } from 'node:process';
import { WASI } from 'node:wasi';

const [module, ...args] = argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [module, ...args], env, returnOnExit: true });
const imports = { wasi_snapshot_preview1: wasi.wasiImport };
const { instance } = await WebAssembly.instantiate(await readFile(module), imports);
exit(wasi.start(instance));
