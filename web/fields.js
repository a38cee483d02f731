// A number field beside each tuning value's buttons, with its unit and its limits, for a value set
// exactly; and one button that puts every setting back at its default. A typed value goes to the
// program, which takes it as the address and the command line take it or refuses it with what the
// setting takes, said beside the field. The field shows the value the program tells, except while
// the person edits it.
import { Controls } from './controls.js';
import { Words } from './words.js';

// A value as the program writes it, without its padding: 250 reads as 250, 0.025 as 0.025.
export function valueText(value) {
  return String(Number(value.toFixed(Controls.decimals)));
}

export class SettingFields {
  // Rows: the tuning rows' elements by setting name; tuning: the program's list of them;
  // reset: the button for the defaults; channel: the program's settings.
  constructor({ rows, tuning, reset, channel }) {
    this.channel = channel;
    this.fields = new Map();
    for (const t of tuning) {
      const row = rows.get(t.name);
      if (row) this.fields.set(t.name, this.makeField(row, t));
    }
    this.controls = [reset, ...[...this.fields.values()].map((f) => f.input)];
    reset.addEventListener('click', () => {
      for (const field of this.fields.values()) this.clear(field);
      channel.resetSettings();
    });
    channel.on('setting', (name, value) => {
      const field = this.fields.get(name);
      if (!field) return;
      field.value = value;
      if (!field.editing) field.input.value = valueText(value);
    });
    channel.on('start', () => this.enable(true));
    channel.on('exit', () => this.enable(false));
  }

  enable(on) {
    for (const control of this.controls) control.disabled = !on;
  }

  // The field goes between the row's lower and raise buttons, its unit after them; the limits
  // and, when a value is refused, the reason on a line below.
  makeField(row, t) {
    const input = document.createElement('input');
    Object.assign(input, { type: 'text', id: `field-${t.name}`, disabled: true, spellcheck: false,
      autocomplete: 'off' });
    input.setAttribute('inputmode', t.whole ? 'numeric' : 'decimal');
    input.setAttribute('aria-label', Words.field.label(t.what, t.unit));
    const unit = Object.assign(document.createElement('span'), { className: 'unit', textContent: t.unit });
    const limits = Object.assign(document.createElement('span'),
      { className: 'limits', id: `limits-${t.name}`, textContent: t.limits });
    const reason = Object.assign(document.createElement('span'),
      { className: 'reason', id: `reason-${t.name}`, hidden: true });
    reason.setAttribute('role', 'alert');
    input.setAttribute('aria-describedby', `${t.limits ? `${limits.id} ` : ''}${reason.id}`);
    const buttons = row.querySelectorAll('button');
    buttons[0].after(input);
    buttons[buttons.length - 1].after(unit);
    row.append(limits, reason);
    const field = { name: t.name, what: t.what, input, reason, value: null, editing: false, refused: null };
    input.addEventListener('input', () => { field.editing = true; });
    input.addEventListener('change', () => this.take(field));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.take(field);
      if (event.key === 'Escape' && field.value !== null) {
        this.clear(field);
        input.value = valueText(field.value);
      }
    });
    input.addEventListener('blur', () => {
      // Left without a change: the field shows the value again.
      if (!field.editing && field.value !== null) input.value = valueText(field.value);
    });
    return field;
  }

  // The typed text to the program, as typed: the program's words decide what is a value.
  take(field) {
    const text = field.input.value;
    if (!field.editing || text === field.refused) return;
    field.editing = false;
    const problem = this.channel.setSetting(field.name, text);
    if (!problem) {
      this.clear(field);
      if (field.value !== null) field.input.value = valueText(field.value);
      return;
    }
    // Kept as typed, to be mended.
    field.editing = true;
    field.refused = text;
    field.input.setAttribute('aria-invalid', 'true');
    field.reason.textContent = Words.field.refused(field.what, problem);
    field.reason.hidden = false;
  }

  clear(field) {
    field.editing = false;
    field.refused = null;
    field.input.removeAttribute('aria-invalid');
    field.reason.hidden = true;
    field.reason.textContent = '';
  }
}
