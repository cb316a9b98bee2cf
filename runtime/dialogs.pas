{ Dialogs: stand-in for the dialog unit that pru names.  InputBox puts its question on
  standard output and reads the answer as dlgio does for every question. }
unit Dialogs;

{$mode delphi}

interface

function InputBox(const caption, prompt, default: string): string;

implementation

uses dlgio;

function InputBox(const caption, prompt, default: string): string;
begin
  if caption <> '' then
    result := _ask(caption + ' ' + prompt, default)
  else
    result := _ask(prompt, default);
end;

end.
